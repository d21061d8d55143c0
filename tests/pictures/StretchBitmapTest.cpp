/*
 * Tests StretchBitmap's resampling. Gray builds a picture whose three channels repeat one value a
 * pixel. GrayValues reads back the first channel of each pixel, stepping by the result's Depth, so
 * the small cases compare plain lists of numbers. Other tests scale large and very thin quadrant
 * pictures to 535 x 336, check that alpha weights colour, and check that empty sizes give an empty
 * result.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "Picture.h"
#include "PictureWriters.h"
#include "QuadrantChecks.h"

namespace {

// A one-channel picture shown as gray: Values from left to right, top to bottom.
TBitmap Gray(int Width, int Height, const std::vector<uint8_t>& Values) {
  TBitmap Picture;
  Picture.Width = Width;
  Picture.Height = Height;
  // Three equal bytes a pixel; Depth is left as TBitmap sets it.
  for (uint8_t Value : Values) Picture.Pixels.insert(Picture.Pixels.end(), {Value, Value, Value});
  return Picture;
}

std::vector<uint8_t> GrayValues(const TBitmap& Picture) {
  std::vector<uint8_t> Values;
  for (std::size_t Pixel = 0; Pixel < Picture.Pixels.size(); Pixel += Picture.Depth)
    Values.push_back(Picture.Pixels[Pixel]);
  return Values;
}

TEST(StretchBitmapTest, ResamplesByAreaWhenShrinkingAndBilinearlyWhenEnlarging) {
  struct TCase {
    const char* Name;
    int Width, Height;
    std::vector<uint8_t> Values;
    int ToWidth, ToHeight;
    std::vector<uint8_t> Expected;
  };
  // Two thirds: each output pixel covers 1.5 inputs, so (0 + 90 / 2) / 1.5 = 30 and (90 / 2 + 180)
  // / 1.5 = 150. Doubling samples at -0.25, 0.25, 0.75 and 1.25, clamped at the edges, which gives
  // 0, 25, 75, 100. The last case averages across to 50 and 150, then blends those down.
  const TCase Cases[] = {
      {"halved: each 2 x 2 block averaged",
       4,
       2,
       {0, 100, 40, 40, 200, 100, 40, 40},
       2,
       1,
       {100, 40}},
      {"two thirds: overlaps weighted", 3, 1, {0, 90, 180}, 2, 1, {30, 150}},
      {"to one pixel: the mean", 4, 1, {10, 20, 30, 40}, 1, 1, {25}},
      {"doubled: blends neighbours, edges repeat", 2, 1, {0, 100}, 4, 1, {0, 25, 75, 100}},
      {"doubled down", 1, 2, {0, 100}, 1, 4, {0, 25, 75, 100}},
      {"one pixel enlarged", 1, 1, {77}, 3, 2, {77, 77, 77, 77, 77, 77}},
      {"same size: unchanged", 3, 1, {1, 2, 3}, 3, 1, {1, 2, 3}},
      {"shrunk across, enlarged down", 2, 2, {0, 100, 100, 200}, 1, 4, {50, 75, 125, 150}},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TBitmap Result =
        StretchBitmap(Gray(Case.Width, Case.Height, Case.Values), Case.ToWidth, Case.ToHeight);
    EXPECT_EQ(Result.Width, Case.ToWidth);
    EXPECT_EQ(Result.Height, Case.ToHeight);
    EXPECT_EQ(Result.Depth, 3);
    EXPECT_EQ(GrayValues(Result), Case.Expected);
  }
}

TEST(StretchBitmapTest, PhotoToWindowKeepsFlatColourAndQuadrants) {
  const TColours Colours = {0xC03020, 0x20A040, 0x3050D0, 0xE0E0E0};
  const TBitmap Result = StretchBitmap(MakeQuadrants(1000, 750, Colours), 535, 336);
  ASSERT_EQ(Result.Pixels.size(), 535u * 336 * 3);
  // Flat colour must survive exactly, at each corner and well inside the top-left quadrant.
  EXPECT_EQ(PixelAt(Result, 0, 0), Colours[0]);
  EXPECT_EQ(PixelAt(Result, 534, 0), Colours[1]);
  EXPECT_EQ(PixelAt(Result, 0, 335), Colours[2]);
  EXPECT_EQ(PixelAt(Result, 534, 335), Colours[3]);
  EXPECT_EQ(PixelAt(Result, 200, 100), Colours[0]);
}

// Pictures far wider than tall, or far taller than wide, are resampled in the order
// that suits their shape; either way each quadrant keeps its colour.
TEST(StretchBitmapTest, ThinPicturesKeepTheirQuadrants) {
  const TColours Colours = {0xC03020, 0x20A040, 0x3050D0, 0xE0E0E0};
  // Each shape is scaled to the same 535 x 336. ExpectQuadrants allows 8 per channel at each
  // quadrant's centre.
  for (auto [Width, Height] : {std::pair{400'000, 2}, {2, 400'000}, {100'000, 4}, {4, 100'000}}) {
    SCOPED_TRACE(std::to_string(Width) + " x " + std::to_string(Height));
    const TBitmap Result = StretchBitmap(MakeQuadrants(Width, Height, Colours), 535, 336);
    ASSERT_EQ(Result.Pixels.size(), 535u * 336 * 3);
    ExpectQuadrants(Result, Colours);
  }
}

// Transparent pixels lend no colour to their neighbours: no dark fringes.
TEST(StretchBitmapTest, AlphaWeightsColours) {
  TBitmap Source;
  Source.Width = 2, Source.Height = 1, Source.Depth = 4;
  Source.Pixels = PixelBytes({0xFFFF0000, 0x00000000}, 4);
  const TBitmap Result = StretchBitmap(Source, 1, 1);
  EXPECT_EQ(Result.Depth, 4);
  // Alpha averages to 0x80 while the colour stays pure red, because the transparent black pixel
  // contributes no colour.
  EXPECT_EQ(PixelAt(Result, 0, 0), 0x80FF0000u);
}

TEST(StretchBitmapTest, EmptySizesGiveAnEmptyPicture) {
  const TBitmap Source = Gray(2, 2, {1, 2, 3, 4});
  // A zero or negative target size, and an empty source, each give width 0 and no pixels.
  for (auto [Width, Height] : {std::pair{0, 5}, {5, 0}, {-1, 5}}) {
    const TBitmap Result = StretchBitmap(Source, Width, Height);
    EXPECT_EQ(Result.Width, 0);
    EXPECT_TRUE(Result.Pixels.empty());
  }
  EXPECT_TRUE(StretchBitmap(TBitmap{}, 10, 10).Pixels.empty());
}

}  // namespace
