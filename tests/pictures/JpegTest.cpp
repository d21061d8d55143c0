#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Picture.h"
#include "PictureWriters.h"
#include "QuadrantChecks.h"
#include "TestFiles.h"

using ::testing::HasSubstr;

namespace {

const TColours Quadrants = {0xE02020, 0x20C020, 0x2020E0, 0xF0F0A0};

class JpegTest : public ::testing::Test {
 protected:
  // Loads Jpeg from a file; false with Message set when it fails.
  bool Load(const std::vector<uint8_t>& Jpeg, int FitWidth = 535, int FitHeight = 336) {
    Path = Folder.File("back.jpg");
    WriteBytes(Path, Jpeg);
    return LoadPicture(Path, FitWidth, FitHeight, Picture, Message);
  }

  TTempFolder Folder;
  std::string Path;
  TBitmap Picture;
  std::string Message;
};

TEST_F(JpegTest, DecodesColours) {
  ASSERT_TRUE(Load(EncodeJpeg(MakeQuadrants(64, 48, Quadrants)))) << Message;
  EXPECT_EQ(Picture.Width, 64);
  EXPECT_EQ(Picture.Height, 48);
  EXPECT_EQ(Picture.Pixels.size(), 64u * 48 * 3);
  ExpectQuadrants(Picture, Quadrants);
}

TEST_F(JpegTest, GrayscaleComesOutAsRgb) {
  std::vector<uint8_t> Samples;
  for (int Y = 0; Y < 16; Y++)
    for (int X = 0; X < 16; X++) Samples.push_back(Y < 8 ? 40 : 200);
  ASSERT_TRUE(Load(EncodeJpeg(16, 16, jkGray, Samples))) << Message;
  EXPECT_TRUE(Near(PixelAt(Picture, 8, 4), 0x282828)) << std::hex << PixelAt(Picture, 8, 4);
  EXPECT_TRUE(Near(PixelAt(Picture, 8, 12), 0xC8C8C8)) << std::hex << PixelAt(Picture, 8, 12);
}

// CMYK as Adobe applications store it, inverted: 255 is no ink. libjpeg writes the
// marker that says so.
TEST_F(JpegTest, CmykComesOutAsRgb) {
  const uint8_t Inks[4][4] = {{255, 0, 0, 0}, {0, 255, 255, 0}, {0, 0, 0, 255}, {0, 0, 0, 0}};
  const TColours Expected = {0x00FFFF, 0xFF0000, 0x000000, 0xFFFFFF};
  for (TJpegKind Kind : {jkCmyk, jkYcck}) {
    SCOPED_TRACE(Kind == jkCmyk ? "CMYK" : "YCCK");
    std::vector<uint8_t> Samples;
    for (int Y = 0; Y < 32; Y++)
      for (int X = 0; X < 32; X++)
        for (uint8_t Ink : Inks[(Y < 16 ? 0 : 2) + (X < 16 ? 0 : 1)]) Samples.push_back(255 - Ink);
    ASSERT_TRUE(Load(EncodeJpeg(32, 32, Kind, Samples))) << Message;
    ExpectQuadrants(Picture, Expected);
  }
}

// A picture with enough detail that its pixel data outweighs its headers.
TBitmap Detailed() {
  TBitmap Picture = MakeQuadrants(128, 96, Quadrants);
  for (std::size_t Sample = 0; Sample < Picture.Pixels.size(); Sample++)
    Picture.Pixels[Sample] = static_cast<uint8_t>(Sample * Sample % 251);
  return Picture;
}

// Jpeg cut halfway through the data of its last scan.
std::vector<uint8_t> CutInLastScan(const std::vector<uint8_t>& Jpeg) {
  // Pixel data never holds 0xFF 0xDA: a 0xFF there is always followed by 0.
  std::size_t Scan = Jpeg.size() - 2;
  while (!(Jpeg[Scan] == 0xFF && Jpeg[Scan + 1] == 0xDA)) Scan--;
  std::size_t Data = Scan + 2 + (Jpeg[Scan + 2] << 8 | Jpeg[Scan + 3]);
  return {Jpeg.begin(), Jpeg.begin() + (Data + Jpeg.size()) / 2};
}

TEST_F(JpegTest, DamagedPicturesFailWithTheirFileNamed) {
  const std::vector<uint8_t> Whole = EncodeJpeg(Detailed());
  const std::vector<uint8_t> Progressive = EncodeJpeg(Detailed(), true);
  struct TCase {
    const char* Name;
    std::vector<uint8_t> Jpeg;
    const char* Problem;
  };
  std::vector<TCase> Cases = {
      {"cut in the pixel data", CutInLastScan(Whole), "premature end"},
      {"cut in the header", {Whole.begin(), Whole.begin() + 40}, "JPEG"},
      {"progressive, cut in its last scan", CutInLastScan(Progressive), "premature end"},
      {"claims 60000 x 60000", Whole, "the picture is too large (7500 x 7500 pixels)"},
      {"progressive, claims 30000 x 30000", Progressive, "the picture is too large to decode"},
  };
  SetJpegSize(Cases[3].Jpeg, 60000, 60000);
  SetJpegSize(Cases[4].Jpeg, 30000, 30000);
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    EXPECT_FALSE(Load(Case.Jpeg));
    EXPECT_THAT(Message, HasSubstr("Cannot load picture " + Path + ": "));
    EXPECT_THAT(Message, HasSubstr(Case.Problem));
  }
}

// Only the end marker is missing: every pixel is there, so the picture is kept.
TEST_F(JpegTest, MissingEndMarkerIsAccepted) {
  std::vector<uint8_t> Jpeg = EncodeJpeg(MakeQuadrants(64, 48, Quadrants));
  ASSERT_EQ(Jpeg[Jpeg.size() - 1], 0xD9);
  Jpeg.resize(Jpeg.size() - 2);
  ASSERT_TRUE(Load(Jpeg)) << Message;
  ExpectQuadrants(Picture, Quadrants);
}

}  // namespace
