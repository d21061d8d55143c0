#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Picture.h"
#include "PictureWriters.h"
#include "TestFiles.h"

using ::testing::HasSubstr;

namespace {

// A 3 x 2 picture: three pixels make every row need padding.
const TColours Six = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0xFFFF00};

TDibDraft Draft(int BitCount, std::vector<uint32_t> Values) {
  return {.Width = 3, .Height = 2, .BitCount = BitCount, .Values = std::move(Values)};
}

TDibDraft WithPalette(int BitCount, TColours Palette, std::vector<uint32_t> Values) {
  TDibDraft Result = Draft(BitCount, std::move(Values));
  Result.Palette = std::move(Palette);
  return Result;
}

TDibDraft WithMasks(int BitCount, TColours Masks, std::vector<uint32_t> Values,
                    uint32_t HeaderSize = 40) {
  TDibDraft Result = Draft(BitCount, std::move(Values));
  Result.Compression = 3;
  Result.Masks = std::move(Masks);
  Result.HeaderSize = HeaderSize;
  return Result;
}

class BmpTest : public ::testing::Test {
 protected:
  bool Load(const std::vector<uint8_t>& Bmp) {
    Path = Folder.File("back.bmp");
    WriteBytes(Path, Bmp);
    return LoadPicture(Path, 535, 336, Picture, Message);
  }

  TTempFolder Folder;
  std::string Path;
  TBitmap Picture;
  std::string Message;
};

TEST_F(BmpTest, DecodesEveryPixelLayout) {
  struct TCase {
    const char* Name;
    TDibDraft Draft;
    int Depth;
    TColours Expected;
  };
  const std::vector<uint32_t> Indexes = {0, 1, 2, 3, 4, 5};
  TCase Cases[] = {
      {"1 bit",
       WithPalette(1, {0x102030, 0xA0B0C0}, {1, 0, 1, 0, 0, 1}),
       3,
       {0xA0B0C0, 0x102030, 0xA0B0C0, 0x102030, 0x102030, 0xA0B0C0}},
      {"4 bits", WithPalette(4, Six, Indexes), 3, Six},
      {"8 bits", WithPalette(8, Six, Indexes), 3, Six},
      {"16 bits 5-5-5", Draft(16, {0x7C00, 0x03E0, 0x001F, 0x7FFF, 0, 0x7FE0}), 3, Six},
      {"16 bits 5-6-5 masks",
       WithMasks(16, {0xF800, 0x07E0, 0x001F}, {0xF800, 0x07E0, 0x001F, 0xFFFF, 0, 0xFFE0}), 3,
       Six},
      {"16 bits 4-4-4-4 masks with alpha",
       WithMasks(16, {0x0F00, 0x00F0, 0x000F, 0xF000}, {0xFF00, 0x80F0, 0x000F, 0xFFFF, 0, 0xFFF0},
                 56),
       4,
       {0xFFFF0000, 0x8800FF00, 0x000000FF, 0xFFFFFFFF, 0x00000000, 0xFFFFFF00}},
      {"24 bits", Draft(24, Six), 3, Six},
      {"32 bits", Draft(32, Six), 3, Six},
      {"32 bits, masks in blue-green-red order",
       WithMasks(32, {0xFF, 0xFF00, 0xFF0000}, {0xFF, 0xFF00, 0xFF0000, 0xFFFFFF, 0, 0xFFFF}), 3,
       Six},
      {"32 bits with alpha, version 5 header",
       WithMasks(32, {0xFF0000, 0xFF00, 0xFF, 0xFF000000},
                 {0xFFFF0000, 0x8000FF00, 0x000000FF, 0xFFFFFFFF, 0x40000000, 0xFFFFFF00}, 124),
       4,
       {0xFFFF0000, 0x8000FF00, 0x000000FF, 0xFFFFFFFF, 0x40000000, 0xFFFFFF00}},
      {"24 bits, version 4 header", Draft(24, Six), 3, Six},
      {"24 bits, top-down", Draft(24, Six), 3, Six},
      {"8 bits, OS/2 header", WithPalette(8, Six, Indexes), 3, Six},
  };
  Cases[10].Draft.HeaderSize = 108;
  Cases[11].Draft.Height = -2;
  Cases[12].Draft.HeaderSize = 12;
  Cases[12].Draft.Palette.resize(256);  // this header always has a full palette
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    ASSERT_TRUE(Load(MakeBmp(Case.Draft))) << Message;
    EXPECT_EQ(Picture.Width, 3);
    EXPECT_EQ(Picture.Height, 2);
    EXPECT_EQ(Picture.Depth, Case.Depth);
    EXPECT_EQ(Picture.Pixels, PixelBytes(Case.Expected, Case.Depth));
  }
}

// Offsets into a BMP of Draft(24, Six) as MakeBmp writes it.
constexpr std::size_t PixelOffsetField = 10, HeaderSizeField = 14, WidthField = 18,
                      HeightField = 22, BitCountField = 28, CompressionField = 30,
                      ColoursUsedField = 46;

TEST_F(BmpTest, HeadersThatLieGiveClearErrors) {
  const std::vector<uint8_t> Valid = MakeBmp(Draft(24, Six));
  struct TCase {
    const char* Name;
    std::size_t Field;  // where Value is written as 32 bits; 0: nothing
    uint32_t Value;
    std::size_t KeepBytes;  // how much of the file is kept; 0: all
    const char* Problem;
  };
  const TCase Cases[] = {
      {"pixel offset past the end", PixelOffsetField, 0xFFFFFFF0, 0,
       "the pixel data runs past the end of the file"},
      {"pixel offset leaves too little", PixelOffsetField, 60, 0,
       "the pixel data runs past the end of the file"},
      {"file cut in the pixels", 0, 0, 60, "the pixel data runs past the end of the file"},
      {"size larger than the file", WidthField, 1000, 0,
       "the pixel data runs past the end of the file"},
      {"header longer than the file", HeaderSizeField, 124, 60,
       "the bitmap header runs past the end of the file"},
      {"header size huge", HeaderSizeField, 0xFFFFFFFF, 0,
       "the bitmap header runs past the end of the file"},
      {"file cut in the header", 0, 0, 20, "the bitmap header runs past the end of the file"},
      {"unknown header", HeaderSizeField, 44, 0, "unknown bitmap header of 44 bytes"},
      {"negative width", WidthField, static_cast<uint32_t>(-3), 0,
       "the picture has no pixels (-3 x 2)"},
      {"no rows", HeightField, 0, 0, "the picture has no pixels (3 x 0)"},
      {"most negative height", HeightField, 0x80000000, 0,
       "the picture is too large (3 x 2147483648 pixels)"},
      {"huge size", WidthField, 30000000, 0, "the picture is too large (30000000 x 2 pixels)"},
      {"7 bits a pixel", BitCountField, 7, 0, "unsupported bitmap of 7 bits a pixel"},
      {"8-bit run-length for 24 bits", CompressionField, 1, 0,
       "8-bit run-length compression is given for a bitmap of 24 bits a pixel"},
      {"4-bit run-length for 24 bits", CompressionField, 2, 0,
       "4-bit run-length compression is given for a bitmap of 24 bits a pixel"},
      {"JPEG inside", CompressionField, 4, 0, "bitmaps holding JPEG or PNG data are not supported"},
      {"unknown compression", CompressionField, 9, 0, "unknown bitmap compression 9"},
      {"masks for 24 bits", CompressionField, 3, 0,
       "colour masks are given for a bitmap of 24 bits a pixel"},
      {"palette past the end", ColoursUsedField, 0x40000000, 0,
       "the palette runs past the end of the file"},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    std::vector<uint8_t> Bmp = Valid;
    if (Case.Field) PutU32(Bmp, Case.Field, Case.Value);
    if (Case.KeepBytes) Bmp.resize(Case.KeepBytes);
    EXPECT_FALSE(Load(Bmp));
    EXPECT_EQ(Message, "Cannot load picture " + Path + ": " + Case.Problem);
  }
}

TEST_F(BmpTest, MasksThatLieGiveClearErrors) {
  std::vector<uint8_t> CutMasks =
      MakeBmp(WithMasks(16, {0xF800, 0x07E0, 0x001F}, {0, 0, 0, 0, 0, 0}));
  CutMasks.resize(14 + 40 + 8);
  EXPECT_FALSE(Load(CutMasks));
  EXPECT_THAT(Message, HasSubstr("the colour masks run past the end of the file"));

  EXPECT_FALSE(Load(MakeBmp(WithMasks(16, {0xF00F, 0x07E0, 0x001F}, {0, 0, 0, 0, 0, 0}))));
  EXPECT_THAT(Message, HasSubstr("a colour mask is not one run of bits"));
}

// Colours of the run-length tests: index 0 is also what no run reaches.
const TColours RunPalette = {0x102030, 0xFF0000, 0x00FF00, 0x0000FF};

// A run-length bitmap of Width x Height (negative: top row first) from Data as stored.
TDibDraft RunLength(int BitCount, int Width, int Height, std::vector<uint8_t> Data) {
  return {.Width = Width,
          .Height = Height,
          .BitCount = BitCount,
          .Compression = BitCount == 8 ? 1u : 2u,
          .Palette = RunPalette,
          .RunLengthData = std::move(Data)};
}

TColours RunColours(const std::vector<int>& Indexes) {
  TColours Colours;
  for (int Index : Indexes) Colours.push_back(RunPalette[Index]);
  return Colours;
}

// Data is stored bottom row first; Expected gives the indexes top row first.
TEST_F(BmpTest, DecodesRunLengthData) {
  struct TCase {
    const char* Name;
    TDibDraft Draft;
    std::vector<int> Expected;
  };
  const TCase Cases[] = {
      {"8 bits: runs, the last row without end of row",
       RunLength(8, 4, 3, {4, 1, 0, 0, 2, 2, 2, 3, 0, 0, 1, 3, 3, 2, 0, 1}),
       {3, 2, 2, 2, 2, 2, 3, 3, 1, 1, 1, 1}},
      {"8 bits: end of row after every row",
       RunLength(8, 2, 2, {2, 2, 0, 0, 2, 3, 0, 0, 0, 1}),
       {3, 3, 2, 2}},
      {"8 bits: odd stored run padded to 16 bits",
       RunLength(8, 4, 1, {0, 3, 1, 2, 3, 0, 1, 1, 0, 1}),
       {1, 2, 3, 1}},
      {"8 bits: a move and an early end leave the first colour",
       RunLength(8, 4, 3, {1, 1, 0, 2, 2, 1, 1, 3, 0, 1}),
       {0, 0, 0, 0, 0, 0, 0, 3, 1, 0, 0, 0}},
      {"4 bits: runs alternate two colours",
       RunLength(4, 4, 2, {4, 0x12, 0, 0, 3, 0x31, 0, 1}),
       {3, 1, 3, 0, 1, 2, 1, 2}},
      {"4 bits: odd stored run of three bytes padded to 16 bits",
       RunLength(4, 5, 1, {0, 5, 0x12, 0x31, 0x20, 0, 0, 1}),
       {1, 2, 3, 1, 2}},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    ASSERT_TRUE(Load(MakeBmp(Case.Draft))) << Message;
    EXPECT_EQ(Picture.Width, Case.Draft.Width);
    EXPECT_EQ(Picture.Height, Case.Draft.Height);
    EXPECT_EQ(Picture.Pixels, PixelBytes(RunColours(Case.Expected), 3));
  }
}

TEST_F(BmpTest, DamagedRunLengthDataGivesClearErrors) {
  struct TCase {
    const char* Name;
    TDibDraft Draft;
    std::string Problem;
  };
  const std::string PastRow = "damaged run-length data (a run goes past the end of its row)";
  const std::string PastPicture = "damaged run-length data (a move goes past the picture)";
  TDibDraft FourBitRunsOfBytes = RunLength(8, 4, 2, {0, 1});
  FourBitRunsOfBytes.Compression = 2;
  const std::string NoEnd = "damaged run-length data (it ends without its end-of-picture marker)";
  const TCase Cases[] = {
      {"run longer than the row", RunLength(8, 4, 2, {5, 1, 0, 1}), PastRow},
      {"run after a full row", RunLength(8, 4, 2, {4, 1, 1, 1, 0, 1}), PastRow},
      {"stored run longer than the row", RunLength(4, 4, 2, {0, 5, 0x12, 0x31, 0x20, 0, 0, 1}),
       PastRow},
      {"run after the last row", RunLength(8, 4, 2, {0, 0, 0, 0, 1, 1, 0, 1}),
       "damaged run-length data (a run goes past the last row)"},
      {"move past the right edge", RunLength(8, 4, 2, {1, 1, 0, 2, 4, 0, 0, 1}), PastPicture},
      {"move past the top", RunLength(4, 4, 2, {0, 2, 0, 3, 0, 1}), PastPicture},
      {"end of row past the top", RunLength(8, 4, 2, {0, 0, 0, 0, 0, 0, 0, 1}), PastPicture},
      {"no end marker", RunLength(8, 4, 2, {4, 1, 0, 0, 4, 1}), NoEnd},
      {"cut in a stored run", RunLength(8, 4, 2, {0, 4, 1, 2}), NoEnd},
      {"cut in a move", RunLength(8, 4, 2, {0, 2, 1}), NoEnd},
      {"cut in a pair", RunLength(8, 4, 2, {4, 1, 0}), NoEnd},
      {"stored top row first", RunLength(8, 4, -2, {0, 1}),
       "a run-length compressed bitmap is stored top row first"},
      {"4-bit runs for 8 bits", FourBitRunsOfBytes,
       "4-bit run-length compression is given for a bitmap of 8 bits a pixel"},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    EXPECT_FALSE(Load(MakeBmp(Case.Draft)));
    EXPECT_EQ(Message, "Cannot load picture " + Path + ": " + Case.Problem);
  }
}

// An index past the palette's end must not read past it.
TEST_F(BmpTest, IndexBeyondPaletteIsBlack) {
  ASSERT_TRUE(Load(MakeBmp(WithPalette(8, {0xFFFFFF}, {0, 200, 255, 0, 1, 0})))) << Message;
  EXPECT_EQ(Picture.Pixels, PixelBytes({0xFFFFFF, 0, 0, 0xFFFFFF, 0, 0xFFFFFF}, 3));
}

}  // namespace
