// A JPEG much larger than the size it is shown at is decoded at a reduced scale, by 2,
// 4 or 8 and never below that size, to the same size on every system.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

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

// The size is read from the frame header alone, walking the markers in front of it;
// the pixels are never looked at, so these files hold none.
TEST(JpegScaleTest, SizeIsTheFrameHeadersWhateverComesBeforeIt) {
  using TBytesList = std::vector<uint8_t>;
  const TBytesList Start = {0xFF, 0xD8};
  const TBytesList App0 = {0xFF, 0xE0, 0x00, 0x06, 'J', 'F', 'I', 'F'};
  const TBytesList Tables = {0xFF, 0xC4, 0x00, 0x03, 0x00};  // in the frame headers' range
  // A frame header of one component: 8-bit samples, the height, the width.
  const auto Frame = [](uint8_t Marker, int Width, int Height) {
    TBytesList Header = {0xFF, Marker, 0x00, 0x0B, 8};
    for (const int Side : {Height, Width})
      Header.insert(Header.end(), {static_cast<uint8_t>(Side >> 8), static_cast<uint8_t>(Side)});
    Header.insert(Header.end(), {1, 1, 0x11, 0});
    return Header;
  };
  const auto Join = [](std::initializer_list<TBytesList> Parts) {
    TBytesList All;
    for (const TBytesList& Part : Parts) All.insert(All.end(), Part.begin(), Part.end());
    return All;
  };
  struct TCase {
    const char* Name;
    TBytesList File;
    int Width, Height;  // 0 where the size cannot be read
    const char* Problem;
  };
  const TCase Cases[] = {
      {"baseline", Join({Start, Frame(0xC0, 640, 480)}), 640, 480, ""},
      {"progressive, after an application segment and tables",
       Join({Start, App0, Tables, Frame(0xC2, 6000, 4000)}), 6000, 4000, ""},
      {"fill bytes and a restart marker before the frame",
       Join({Start, {0xFF, 0xFF, 0xD0}, {0xFF, 0xFF}, Frame(0xC1, 3, 2)}), 3, 2, ""},
      {"a scan before any frame header", Join({Start, App0, {0xFF, 0xDA, 0x00, 0x02}}), 0, 0,
       "damaged JPEG data: no frame header"},
      {"data where a marker belongs", Join({Start, {0x12, 0x34}}), 0, 0,
       "damaged JPEG data: no frame header"},
      {"a segment running past the end", Join({Start, {0xFF, 0xE1, 0x40, 0x00, 1, 2}}), 0, 0,
       "the file ends before the picture's size"},
      {"the start of the image alone", Start, 0, 0, "the file ends before the picture's size"},
      {"a length shorter than itself", Join({Start, {0xFF, 0xE0, 0x00, 0x01}}), 0, 0,
       "damaged JPEG data: a marker's length is wrong"},
      {"a height given later", Join({Start, Frame(0xC0, 640, 0)}), 0, 0,
       "the picture has no pixels (640 x 0)"},
  };
  TTempFolder Folder;
  const std::string Path = Folder.File("back.jpg");
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    WriteBytes(Path, Case.File);
    int Width = 0, Height = 0;
    std::string Message;
    EXPECT_EQ(ReadPictureSize(Path, Width, Height, Message), Case.Width > 0) << Message;
    EXPECT_EQ(Width, Case.Width);
    EXPECT_EQ(Height, Case.Height);
    if (Case.Width == 0) {
      EXPECT_EQ(Message, "Cannot load picture " + Path + ": " + Case.Problem);
    }
  }
}

}  // namespace
