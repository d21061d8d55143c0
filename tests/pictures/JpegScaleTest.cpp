// A JPEG much larger than the size it is shown at is decoded at a reduced scale, by 2,
// 4 or 8 and never below that size, to the same size on every system.
#include <gtest/gtest.h>

#include <string>

#include "Picture.h"
#include "PictureWriters.h"
#include "QuadrantChecks.h"
#include "TestFiles.h"

namespace {

const TColours Quadrants = {0xE02020, 0x20C020, 0x2020E0, 0xF0F0A0};

TEST(JpegScaleTest, LargePictureIsDecodedAtReducedScaleButNeverBelowFitSize) {
  struct TCase {
    int Width, Height, FitWidth, FitHeight, ExpectedWidth, ExpectedHeight;
  };
  const TCase Cases[] = {
      {4000, 3000, 535, 336, 1000, 750},  // 1/8 would be 500 wide
      {4280, 2688, 535, 336, 535, 336},   // exactly 1/8
      {4283, 2691, 535, 336, 536, 337},   // 1/8, the last column and row of blocks partial
      {4280, 2680, 535, 336, 1070, 670},  // 1/8 is one row short
      {1070, 672, 535, 336, 535, 336},    // exactly 1/2
      {1068, 672, 535, 336, 1068, 672},   // 1/2 would be 534 wide
      {535, 336, 535, 336, 535, 336},
      {200, 100, 535, 336, 200, 100},  // smaller than the fit size: whole
      {4000, 3000, 0, 0, 4000, 3000},  // no fit size: whole
  };
  TTempFolder Folder;
  const std::string Path = Folder.File("back.jpg");
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(std::to_string(Case.Width) + "x" + std::to_string(Case.Height) + " fit to " +
                 std::to_string(Case.FitWidth) + "x" + std::to_string(Case.FitHeight));
    WriteBytes(Path, EncodeJpeg(MakeQuadrants(Case.Width, Case.Height, Quadrants)));
    TBitmap Picture;
    std::string Message;
    ASSERT_TRUE(LoadPicture(Path, Case.FitWidth, Case.FitHeight, Picture, Message)) << Message;
    EXPECT_EQ(Picture.Width, Case.ExpectedWidth);
    EXPECT_EQ(Picture.Height, Case.ExpectedHeight);
    ExpectQuadrants(Picture, Quadrants);
    // Its own size comes from the header, whatever it is decoded at.
    int Width = 0, Height = 0;
    ASSERT_TRUE(ReadPictureSize(Path, Width, Height, Message)) << Message;
    EXPECT_EQ(Width, Case.Width);
    EXPECT_EQ(Height, Case.Height);
    // The corners, where a reduced picture's blocks may be partial, keep their colour.
    const int Right = Picture.Width - 1, Bottom = Picture.Height - 1;
    EXPECT_TRUE(Near(PixelAt(Picture, 0, 0), Quadrants[0])) << std::hex << PixelAt(Picture, 0, 0);
    EXPECT_TRUE(Near(PixelAt(Picture, Right, Bottom), Quadrants[3]))
        << std::hex << PixelAt(Picture, Right, Bottom);
  }
}

TEST(JpegScaleTest, SizeOfAFileThatIsNoJpegFailsAsLoadingDoes) {
  TTempFolder Folder;
  const std::string Path = Folder.File("back.jpg");
  WriteBytes(Path, {'n', 'o', 't', ' ', 'a', ' ', 'J', 'P', 'E', 'G'});
  int Width = 0, Height = 0;
  std::string Message;
  EXPECT_FALSE(ReadPictureSize(Path, Width, Height, Message));
  EXPECT_EQ(Message.rfind("Cannot load picture " + Path + ": ", 0), 0u) << Message;
  EXPECT_FALSE(ReadPictureSize(Folder.File("missing.jpg"), Width, Height, Message));
  EXPECT_EQ(Message, "Cannot open file " + Folder.File("missing.jpg"));
}

}  // namespace
