// Captions measured against their push buttons: the Windows launcher's font as it is
// estimated, and the finding made of each measure that does not fit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UCaptionWidth.h"

namespace {

struct TWidthCase {
  const char* Text;
  int Width;  // Helvetica's widths at 20 units, rounded up
};

const TWidthCase WidthCases[] = {
    {"", 0},
    {"i", 5},                          // 222
    {"Install", 53},                   // 2612
    {"WWW", 57},                       // 3 x 944
    {"\xC3\x84", 15},                  // a capital beyond ASCII: 722
    {"\xE3\x82\xA4\xE3\x83\xB3", 40},  // two East Asian characters, an em each
    {"\xFF", 12},                      // a byte that is no UTF-8: as a small letter
};

TEST(CaptionWidthTest, WindowsFontWidths) {
  for (const TWidthCase& Case : WidthCases)
    EXPECT_EQ(WindowsLauncherTextWidth(Case.Text), Case.Width) << Case.Text;
}

TButtonInfo Button(int32_t Number, int32_t Width, const std::string& Caption) {
  TButtonInfo Entry;
  Entry.ButtonType = 2;
  Entry.Width = Width;
  Entry.Height = 30;
  Entry.Caption = Caption;
  Entry.Number = Number;
  return Entry;
}

// Measures that take a caption's length for its width, and twice that.
const std::vector<TCaptionMeasure> Measures = {
    {"one font", [](const std::string& Text) { return static_cast<int>(Text.size()); }},
    {"another", [](const std::string& Text) { return 2 * static_cast<int>(Text.size()); }},
};

// The room is the width less 3 units on each side: a caption as wide as the room fits.
TEST(CaptionWidthTest, CaptionsWiderThanTheRoomAreFound) {
  const std::vector<TButtonInfo> Entries = {
      Button(1, 16, "12345"),                          // 10 in the other font: fits in 10
      Button(2, 16, "123456"),                         // 12 in the other: does not
      Button(4, 10, "12345"),                          // 5 and 10 in a room of 4: neither fits
      Button(5, 10, "@@@"),                            // a click area draws no caption
      Button(6, 10, ""),       Button(7, 0, "12345"),  // no area: said of elsewhere
  };
  const std::vector<TCaptionTooWide> Found = CaptionsTooWide(Entries, Measures);
  ASSERT_EQ(Found.size(), 2u);
  EXPECT_EQ(Found[0].Key, "Button2");
  EXPECT_EQ(Found[0].Text,
            "the caption '123456' is 12 in another, wider than the room inside the push button "
            "(10 of its width 16): the launcher cuts it off; widen the button or shorten the "
            "caption");
  EXPECT_EQ(Found[1].Key, "Button4");
  EXPECT_NE(Found[1].Text.find("is 5 in one font and 10 in another, wider"), std::string::npos)
      << Found[1].Text;
}

}  // namespace
