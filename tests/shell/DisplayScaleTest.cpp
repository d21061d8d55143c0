// Description units turned into pixels at a display's scale, and the scale a window is
// drawn at where the display's would not let it fit the screen.
#include <gtest/gtest.h>

#include "DisplayScale.h"

namespace {

TEST(DisplayScaleTest, RectanglesRoundEachEdgeSoThatTouchingControlsStillTouch) {
  struct TCase {
    double Scale;
    int Left, Top, Width, Height;
    TPixelRect Want;
  };
  const TCase Cases[] = {
      {1.0, 10, 20, 100, 30, {10, 20, 100, 30}},
      {1.5, 0, 0, 535, 336, {0, 0, 803, 504}},  // 802.5 rounds up
      {1.5, 0, 0, 101, 33, {0, 0, 152, 50}},
      {1.5, 101, 0, 99, 33, {152, 0, 148, 50}},  // starts where the one before ends
      {1.25, 1, 1, 1, 1, {1, 1, 2, 2}},          // 1.25 to 2.5: the width, not the edges, varies
      {2.0, 7, 9, 0, 0, {14, 18, 0, 0}},
      {1.75, -4, -4, 8, 8, {-7, -7, 14, 14}},  // off the window's left and top
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << Case.Scale << ": " << Case.Left << "," << Case.Top);
    const TPixelRect Got = ScaledRect(Case.Scale, Case.Left, Case.Top, Case.Width, Case.Height);
    EXPECT_EQ(Got, Case.Want) << Got.Left << "," << Got.Top << " " << Got.Width << "x"
                              << Got.Height;
  }
}

TEST(DisplayScaleTest, DpiGivesTheScaleOverNinetySix) {
  EXPECT_DOUBLE_EQ(ScaleOfDpi(96), 1.0);
  EXPECT_DOUBLE_EQ(ScaleOfDpi(144), 1.5);
  EXPECT_DOUBLE_EQ(ScaleOfDpi(120.0), 1.25);
  EXPECT_DOUBLE_EQ(ScaleOfDpi(0), 1.0);
  EXPECT_DOUBLE_EQ(ScaleOfDpi(-144), 1.0);
}

TEST(DisplayScaleTest, AWindowThatWouldNotFitIsDrawnAtTheLargestScaleThatFitsNeverBelowOne) {
  struct TCase {
    const char* Name;
    double Wanted;
    TFitting Window;
    double Want;
  };
  const TCase Cases[] = {
      {"fits with room to spare", 1.5, {535, 336, 8, 31, 1920, 1040}, 1.5},
      {"fits exactly", 2.0, {535, 336, 0, 0, 1070, 672}, 2.0},
      {"too wide", 2.0, {535, 336, 0, 0, 1024, 768}, 1024.0 / 535},
      {"too high once framed", 2.0, {535, 336, 10, 40, 1280, 700}, 660.0 / 336},
      {"too small even at 1", 1.5, {535, 336, 8, 31, 640, 350}, 1.0},
      {"no room at all", 1.5, {535, 336, 0, 0, 0, 0}, 1.0},
      {"below 96 dpi", 0.75, {535, 336, 0, 0, 1920, 1080}, 1.0},
      {"outer size only", 1.5, {345, 239, 0, 0, 800, 600}, 1.5},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const double Scale = FittingScale(Case.Wanted, Case.Window);
    EXPECT_DOUBLE_EQ(Scale, Case.Want);
    if (Scale > 1) {  // the rounded size fits too
      EXPECT_LE(ScaledLength(Scale, Case.Window.Width) + Case.Window.FrameWidth,
                Case.Window.RoomWidth);
      EXPECT_LE(ScaledLength(Scale, Case.Window.Height) + Case.Window.FrameHeight,
                Case.Window.RoomHeight);
    }
  }
}

}  // namespace
