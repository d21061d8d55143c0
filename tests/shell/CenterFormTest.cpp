// Where a form opens: at its stored position when built plainly, in the middle of
// the screen when built centred.
#include <gtest/gtest.h>

#include "UCenterForm.h"
#include "Xvfb.h"

namespace {

class TSampleForm : public TCenterForm {
 public:
  explicit TSampleForm(const TFormLayout& Layout) : TCenterForm(Layout) {}
};

TFormLayout SampleLayout(int Width, int Height) {
  TFormLayout Layout;
  Layout.Caption = "Sample";
  Layout.Left = 208;
  Layout.Top = 172;
  Layout.ClientWidth = Width;
  Layout.ClientHeight = Height;
  return Layout;
}

TEST(CenterFormTest, PlainConstructionKeepsTheStoredPosition) {
  TSampleForm Form(SampleLayout(345, 239));
  EXPECT_EQ(Form.Window().Left(), 208);
  EXPECT_EQ(Form.Window().Top(), 172);
}

TEST(CenterFormTest, CentringTruncatesHalvesTowardZero) {
  struct TCase {
    int Width, Height, Left, Top;
  };
  // Screen 1024 x 768; odd differences lose their half, also below zero.
  const TCase Cases[] = {
      {535, 336, 244, 216},
      {1024, 768, 0, 0},
      {2001, 1001, -488, -116},
      {1025, 769, 0, 0},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(std::to_string(Case.Width) + "x" + std::to_string(Case.Height));
    auto Form = CreateCentred<TSampleForm>(SampleLayout(Case.Width, Case.Height));
    EXPECT_EQ(Form->Window().Left(), Case.Left);
    EXPECT_EQ(Form->Window().Top(), Case.Top);
  }
}

}  // namespace
