/*
 * Checks that DevicePixels turns a row of RGB or RGBA pixels into four bytes per pixel (blue,
 * green, red, unused), laying alpha over a 0xRRGGBB background, and gives nothing for an empty
 * picture.
 */
#include <gtest/gtest.h>

#include "Picture.h"

namespace {

// A picture one row high of Depth bytes per pixel.
TBitmap Row(int Depth, const std::vector<uint8_t>& Pixels) {
  TBitmap Picture;
  // Width counts whole pixels, so six bytes at depth 3 make two.
  Picture.Width = static_cast<int>(Pixels.size()) / Depth;
  Picture.Height = 1;
  Picture.Depth = Depth;
  Picture.Pixels = Pixels;
  return Picture;
}

TEST(DevicePixelsTest, GivesBlueGreenRedUnusedWithAlphaLaidOverTheBackground) {
  struct TCase {
    const char* Name;
    TBitmap Picture;
    uint32_t Background;
    std::vector<uint8_t> Expected;
  };
  // In the half-alpha case blue is 255 × 127 / 255 = 127 from the background, green 255 × 128 /
  // 255 = 128, and red 1 × 128 / 255, about 0.5, rounded to 1.
  const TCase Cases[] = {
      {"opaque picture: channels reversed, background unused",
       Row(3, {0x10, 0x20, 0x30, 0xFF, 0x00, 0x80}),
       0x445566,
       {0x30, 0x20, 0x10, 0, 0x80, 0x00, 0xFF, 0}},
      {"full alpha: the picture's colour",
       Row(4, {0x10, 0x20, 0x30, 255}),
       0x445566,
       {0x30, 0x20, 0x10, 0}},
      {"no alpha: the background, red first in 0xRRGGBB",
       Row(4, {0x10, 0x20, 0x30, 0}),
       0x445566,
       {0x66, 0x55, 0x44, 0}},
      {"half alpha: blended, rounded to nearest",
       Row(4, {1, 255, 0, 128}),
       0x0000FF,
       {127, 128, 1, 0}},
      {"no pixels", TBitmap{}, 0x445566, {}},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    EXPECT_EQ(DevicePixels(Case.Picture, Case.Background), Case.Expected);
  }
}

}  // namespace
