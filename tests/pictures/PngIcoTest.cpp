/*
 * Checks LoadPicture on PNG and icon files that the writers build in memory. The fixture writes
 * Contents to a file named Name in a temporary folder and loads it to fit 535 x 336. It keeps Path
 * and Message so that tests can compare the exact error text. The PNG tests cover each colour type
 * and a header patched to a huge size. The icon tests cover which image is picked, the mask as
 * alpha, 32-bit alpha, refusal of run-length data, and damaged directories and DIBs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <cstring>

#include "Picture.h"
#include "PictureWriters.h"
#include "TestFiles.h"

using ::testing::HasSubstr;

namespace {

const TColours Six = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0xFFFF00};
const TColours SixWithAlpha = {0xFFFF0000, 0x8000FF00, 0x000000FF,
                               0xFFFFFFFF, 0x40000000, 0xFFFFFF00};

class PictureFileTest : public ::testing::Test {
 protected:
  bool Load(const std::string& Name, const std::vector<uint8_t>& Contents) {
    Path = Folder.File(Name);
    WriteBytes(Path, Contents);
    return LoadPicture(Path, 535, 336, Picture, Message);
  }

  TTempFolder Folder;
  std::string Path;
  TBitmap Picture;
  std::string Message;
};

using PngTest = PictureFileTest;

std::vector<uint8_t> Linear16(const std::vector<uint8_t>& Samples) {
  std::vector<uint8_t> Bytes(Samples.size() * 2);
  for (std::size_t Sample = 0; Sample < Samples.size(); Sample++) {
    // 255 * 257 = 65535, so each 8-bit sample spans the full 16-bit range. memcpy keeps native
    // byte order, which is the order libpng's simplified API takes for 16-bit samples.
    const uint16_t Wide = Samples[Sample] * 257;
    std::memcpy(&Bytes[Sample * 2], &Wide, 2);
  }
  return Bytes;
}

TEST_F(PngTest, EveryColourTypeComesOutAs8BitRgbOrRgba) {
  struct TCase {
    const char* Name;
    uint32_t Format;
    std::vector<uint8_t> Samples, Colormap;
    int Depth;
    TColours Expected;
  };
  const std::vector<uint8_t> Indexes = {0, 1, 2, 3, 4, 5};
  // Six uses only channel values 0 and 255, which stay exact through the linear 16-bit case. Gray
  // and alpha come out unpremultiplied, so gray 255 with alpha 0 gives 0x00FFFFFF, not 0.
  const TCase Cases[] = {
      {"RGB", PNG_FORMAT_RGB, PixelBytes(Six, 3), {}, 3, Six},
      {"RGBA", PNG_FORMAT_RGBA, PixelBytes(SixWithAlpha, 4), {}, 4, SixWithAlpha},
      {"gray",
       PNG_FORMAT_GRAY,
       {0, 255, 0, 255, 255, 0},
       {},
       3,
       {0, 0xFFFFFF, 0, 0xFFFFFF, 0xFFFFFF, 0}},
      {"gray and alpha",
       PNG_FORMAT_GA,
       {255, 255, 0, 128, 0, 0, 255, 0, 255, 255, 0, 255},
       {},
       4,
       {0xFFFFFFFF, 0x80000000, 0, 0xFFFFFF, 0xFFFFFFFF, 0xFF000000}},
      {"palette", PNG_FORMAT_RGB_COLORMAP, Indexes, PixelBytes(Six, 3), 3, Six},
      {"palette with alpha", PNG_FORMAT_RGBA_COLORMAP, Indexes, PixelBytes(SixWithAlpha, 4), 4,
       SixWithAlpha},
      {"16 bits", PNG_FORMAT_LINEAR_RGB, Linear16(PixelBytes(Six, 3)), {}, 3, Six},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    ASSERT_TRUE(Load("back.png", EncodePng(3, 2, Case.Format, Case.Samples, Case.Colormap)))
        << Message;
    EXPECT_EQ(Picture.Width, 3);
    EXPECT_EQ(Picture.Height, 2);
    EXPECT_EQ(Picture.Depth, Case.Depth);
    EXPECT_EQ(Picture.Pixels, PixelBytes(Case.Expected, Case.Depth));
  }
}

TEST_F(PngTest, HugeSizeIsRefusedBeforeDecoding) {
  std::vector<uint8_t> Png = EncodePng(3, 2, PNG_FORMAT_RGB, PixelBytes(Six, 3));
  // The header chunk: its length and type from offset 8, then width and height, and
  // after its 13 bytes of data the checksum over type and data.
  Png[16] = 0, Png[17] = 1, Png[18] = 0, Png[19] = 0;  // width 65536
  Png[20] = 0, Png[21] = 1, Png[22] = 0, Png[23] = 0;  // height 65536
  // The CRC-32 covers the 4-byte type at 12 and the 13 data bytes. It is stored big-endian at 29,
  // right after the data ends at 16 + 13.
  const uint32_t Checksum = static_cast<uint32_t>(crc32(0, &Png[12], 4 + 13));
  for (int Byte = 0; Byte < 4; Byte++)
    Png[29 + Byte] = static_cast<uint8_t>(Checksum >> (24 - 8 * Byte));
  // The 65536 x 65536 size must be refused from the header alone, with both sizes in the message.
  EXPECT_FALSE(Load("huge.png", Png));
  EXPECT_EQ(Message,
            "Cannot load picture " + Path + ": the picture is too large (65536 x 65536 pixels)");
}

using IcoTest = PictureFileTest;

// A Width x Height icon image of one colour whose left half is transparent.
TDibDraft HalfTransparent(int Width, int Height, uint32_t Colour, int BitCount = 24) {
  TDibDraft Draft{.Width = Width, .Height = Height, .BitCount = BitCount};
  for (int Y = 0; Y < Height; Y++)
    for (int X = 0; X < Width; X++) {
      Draft.Values.push_back(Colour);
      // Columns below Width / 2 are transparent: 0 to 7 of 16.
      Draft.Transparent.push_back(X < Width / 2);
    }
  return Draft;
}

TEST_F(IcoTest, LargestImageIsShownWithItsMaskAsAlpha) {
  // The result is green, so of the two 32 x 32 entries the 24-bit one is shown, not the 8-bit one
  // or the 16 x 16. A transparent pixel keeps its colour with alpha 0.
  const std::vector<uint8_t> Ico = MakeIco({
      {16, 16, 24, MakeDib(HalfTransparent(16, 16, 0xFF0000))},
      {32, 32, 24, MakeDib(HalfTransparent(32, 32, 0x00FF00))},
      {32, 32, 8, MakeDib(HalfTransparent(32, 32, 0x0000FF))},
  });
  ASSERT_TRUE(Load("app.ico", Ico)) << Message;
  EXPECT_EQ(Picture.Width, 32);
  EXPECT_EQ(Picture.Height, 32);
  EXPECT_EQ(Picture.Depth, 4);
  EXPECT_EQ(PixelAt(Picture, 0, 0), 0x0000FF00u);  // transparent
  EXPECT_EQ(PixelAt(Picture, 31, 31), 0xFF00FF00u);
}

TEST_F(IcoTest, PaletteImageGetsItsMaskToo) {
  // Each value 1 is a palette index packed 4 bits a pixel. Columns 0 to 3 of 8 are transparent, so
  // (3, 0) gets alpha 0 and (4, 3) gets 0xFF.
  TDibDraft Draft = HalfTransparent(8, 4, 1, 4);
  Draft.Palette = {0x000000, 0x123456};
  ASSERT_TRUE(Load("app.ico", MakeIco({{8, 4, 4, MakeDib(Draft)}}))) << Message;
  EXPECT_EQ(PixelAt(Picture, 3, 0), 0x00123456u);
  EXPECT_EQ(PixelAt(Picture, 4, 3), 0xFF123456u);
}

TEST_F(IcoTest, PngImageIsDecodedAsPng) {
  // The directory states 0 for the 256 x 256 PNG, and the PNG is shown over the 48 x 48 DIB. It is
  // opaque, so it comes out at Depth 3. All four quadrants are 0xFF, blue.
  const std::vector<uint8_t> Ico = MakeIco({
      {48, 48, 32, MakeDib(HalfTransparent(48, 48, 0xFF0000))},
      {0, 0, 32, EncodePng(MakeQuadrants(256, 256, {0xFF, 0xFF, 0xFF, 0xFF}))},  // 0 is 256
  });
  ASSERT_TRUE(Load("app.ico", Ico)) << Message;
  EXPECT_EQ(Picture.Width, 256);
  EXPECT_EQ(Picture.Depth, 3);
  EXPECT_EQ(PixelAt(Picture, 0, 0), 0x0000FFu);
}

// 32-bit images carry their own alpha; older ones leave it 0 and rely on the mask.
TEST_F(IcoTest, ThirtyTwoBitImagesUseTheirAlphaElseTheMask) {
  // 32-bit values are stored B, G, R, A, so alpha 0x80 reaches the file. It is kept even at (0,
  // 0), which the mask marks transparent.
  TDibDraft WithAlpha = HalfTransparent(4, 2, 0x80FF0000, 32);
  ASSERT_TRUE(Load("app.ico", MakeIco({{4, 2, 32, MakeDib(WithAlpha)}}))) << Message;
  EXPECT_EQ(PixelAt(Picture, 0, 0), 0x80FF0000u);

  // With every alpha at 0 the mask decides: the left half gets alpha 0 and the right half 0xFF.
  TDibDraft NoAlpha = HalfTransparent(4, 2, 0x00FF0000, 32);
  ASSERT_TRUE(Load("app.ico", MakeIco({{4, 2, 32, MakeDib(NoAlpha)}}))) << Message;
  EXPECT_EQ(PixelAt(Picture, 0, 0), 0x00FF0000u);
  EXPECT_EQ(PixelAt(Picture, 3, 0), 0xFFFF0000u);
}

// The mask follows colour rows of their uncompressed size, which compressed rows lack.
TEST_F(IcoTest, RunLengthImageIsRefused) {
  TDibDraft Draft = HalfTransparent(4, 2, 1, 8);
  Draft.Palette = {0x000000, 0xFF0000};
  Draft.Compression = 1;
  // Each of the two rows is a 4-pixel run of index 1. An end of line (0, 0) separates them, and 0,
  // 1 ends the bitmap.
  Draft.RunLengthData = {4, 1, 0, 0, 4, 1, 0, 1};
  EXPECT_FALSE(Load("app.ico", MakeIco({{4, 2, 8, MakeDib(Draft)}})));
  EXPECT_EQ(Message, "Cannot load picture " + Path + ": an icon image is run-length compressed");
}

TEST_F(IcoTest, DamagedIconsGiveClearErrors) {
  // The file holds one 4 x 2 24-bit image. Its directory entry is at 6 and its DIB at 22, whose
  // height field at 22 + 8 holds 4, counting colour and mask rows.
  const std::vector<uint8_t> Valid = MakeIco({{4, 2, 24, MakeDib(HalfTransparent(4, 2, 0xFF))}});
  struct TCase {
    const char* Name;
    std::size_t Field;  // where Value is written; 0: nothing
    uint32_t Value;
    bool Wide;              // Value is 32 bits, else 16
    std::size_t KeepBytes;  // how much of the file is kept; 0: all
    const char* Problem;
  };
  // Size 40 + 24 covers the header and two 12-byte colour rows but not the mask. Height 1 halves
  // to no colour rows, and height 40 claims 20 rows.
  const TCase Cases[] = {
      {"cursor, not icon", 2, 2, false, 0, "not an icon file"},
      {"no images", 4, 0, false, 0, "the icon holds no images"},
      {"directory longer than the file", 4, 1000, false, 0,
       "the icon directory runs past the end of the file"},
      {"image offset past the end", 6 + 12, 0xFFFFFFF0, true, 0,
       "an icon image runs past the end of the file"},
      {"image size past the end", 6 + 8, 0x10000, true, 0,
       "an icon image runs past the end of the file"},
      {"image without its mask", 6 + 8, 40 + 24, true, 0,
       "the icon's transparency mask runs past the end of the file"},
      {"image height of one row", 22 + 8, 1, true, 0, "an icon image has no pixels"},
      {"image claims more rows", 22 + 8, 40, true, 0,
       "the pixel data runs past the end of the file"},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    std::vector<uint8_t> Ico = Valid;
    // Both writers share one signature, so the conditional picks which one to call.
    if (Case.Field) (Case.Wide ? PutU32 : PutU16)(Ico, Case.Field, Case.Value);
    if (Case.KeepBytes) Ico.resize(Case.KeepBytes);
    EXPECT_FALSE(Load("app.ico", Ico));
    EXPECT_EQ(Message, "Cannot load picture " + Path + ": " + Case.Problem);
  }
}

}  // namespace
