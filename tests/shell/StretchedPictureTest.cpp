// A picture control's picture is stretched once for each size it is shown at.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "StretchedPicture.h"

namespace {

// What a backend would draw: here the size it was made for.
struct TMade {
  int Width = 0;
  int Height = 0;
};

class StretchedPictureTest : public testing::Test {
 protected:
  std::vector<std::string> Made;        // each stretch, as "width x height"
  const uint8_t* LastPixels = nullptr;  // where the pixels of the latest one lay
  TStretchedPicture<TMade> Picture{[this](const TBitmap& Stretched) {
    Made.push_back(std::to_string(Stretched.Width) + "x" + std::to_string(Stretched.Height));
    LastPixels = Stretched.Pixels.data();
    return std::make_unique<TMade>(TMade{Stretched.Width, Stretched.Height});
  }};

  static TBitmap Gray(int Width, int Height) {
    TBitmap Bitmap;
    Bitmap.Width = Width;
    Bitmap.Height = Height;
    Bitmap.Pixels.assign(static_cast<std::size_t>(Width) * Height * 3, 128);
    return Bitmap;
  }
};

TEST_F(StretchedPictureTest, StretchesOncePerSizeAndAgainForANewPicture) {
  Picture.SetPicture(Gray(4, 2));
  const TMade* First = Picture.At(8, 4);
  ASSERT_NE(First, nullptr);
  EXPECT_EQ(First->Width, 8);
  EXPECT_EQ(Picture.At(8, 4), First);  // painted again at that size: kept
  EXPECT_EQ(Picture.At(6, 4)->Width, 6);
  EXPECT_EQ(Picture.At(6, 3)->Height, 3);
  Picture.At(6, 3);
  Picture.SetPicture(Gray(2, 2));
  Picture.At(6, 3);
  EXPECT_EQ(Made, (std::vector<std::string>{"8x4", "6x4", "6x3", "6x3"}));
}

// A picture shown at its own size is drawn from the pixels it came with, not a copy.
TEST_F(StretchedPictureTest, ShowsAPictureAtItsOwnSizeWithoutCopyingIt) {
  TBitmap Given = Gray(4, 2);
  const uint8_t* GivenPixels = Given.Pixels.data();
  Picture.SetPicture(std::move(Given));
  ASSERT_NE(Picture.At(4, 2), nullptr);
  EXPECT_EQ(LastPixels, GivenPixels);
  Picture.At(8, 4);
  EXPECT_NE(LastPixels, GivenPixels);
  EXPECT_EQ(Made, (std::vector<std::string>{"4x2", "8x4"}));
}

TEST_F(StretchedPictureTest, NothingToDrawWithoutAPictureOrArea) {
  EXPECT_EQ(Picture.At(8, 4), nullptr);
  Picture.SetPicture(Gray(4, 2));
  EXPECT_EQ(Picture.At(0, 4), nullptr);
  EXPECT_EQ(Picture.At(8, -1), nullptr);
  Picture.SetPicture(TBitmap{});
  EXPECT_EQ(Picture.At(8, 4), nullptr);
  EXPECT_TRUE(Made.empty());
}

}  // namespace
