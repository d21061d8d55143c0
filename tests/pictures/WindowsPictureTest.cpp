// LoadPicture on Windows, where the system's imaging component decodes BMP, JPEG, PNG
// and icons and GDI draws metafiles: the same pixels as the other readers give, and
// the same messages where LoadPicture itself decides.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "Picture.h"
#include "PictureWriters.h"
#include "TestFiles.h"

using ::testing::StartsWith;

namespace {

const TColours Quadrants = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};

// The picture the caller had before; a failed load must leave it alone.
TBitmap Sentinel() {
  // No case decodes to these colours, so unchanged Pixels show that a failed load did not write
  // into the caller's picture.
  return MakeQuadrants(2, 2, {0x010203, 0x040506, 0x070809, 0x0A0B0C});
}

TBitmap WithAlpha(TBitmap Picture, uint8_t Alpha) {
  std::vector<uint8_t> Rgba;
  // The loop steps by 3, so Picture must hold 3 bytes a pixel; each pixel gains Alpha as a fourth
  // byte.
  for (std::size_t Pixel = 0; Pixel < Picture.Pixels.size(); Pixel += 3)
    Rgba.insert(Rgba.end(), {Picture.Pixels[Pixel], Picture.Pixels[Pixel + 1],
                             Picture.Pixels[Pixel + 2], Alpha});
  Picture.Pixels = std::move(Rgba);
  Picture.Depth = 4;
  return Picture;
}

// An 8 x 8 picture of the four quadrant colours as DIB values or palette indexes.
TDibDraft QuadrantDraft(int BitCount) {
  // Height 8 is positive, so MakeDib stores the rows bottom up.
  TDibDraft Draft{.Width = 8, .Height = 8, .BitCount = BitCount};
  const TBitmap Expected = MakeQuadrants(8, 8, Quadrants);
  for (int Y = 0; Y < 8; Y++)
    for (int X = 0; X < 8; X++) {
      const uint32_t Colour = PixelAt(Expected, X, Y);
      if (BitCount == 8) {
        // At 8 bits the value is a palette index in Quadrants' order, 0 and 1 on top and 2 and 3
        // below. Other bit counts store the colour itself.
        Draft.Values.push_back((Y < 4 ? 0 : 2) + (X < 4 ? 0 : 1));
      } else {
        Draft.Values.push_back(Colour);
      }
    }
  if (BitCount == 8) Draft.Palette = Quadrants;
  return Draft;
}

class WindowsPictureTest : public ::testing::Test {
 protected:
  bool Load(const std::string& Name, const std::vector<uint8_t>& Contents, int FitWidth = 535,
            int FitHeight = 336) {
    Path = Folder.File(Name);
    WriteBytes(Path, Contents);
    return LoadPicture(Path, FitWidth, FitHeight, Picture, Message);
  }

  TTempFolder Folder;
  std::string Path;
  TBitmap Picture;
  std::string Message;
};

TEST_F(WindowsPictureTest, DecodesEachFormatAsTheOtherReadersDo) {
  const TBitmap Opaque = MakeQuadrants(8, 8, Quadrants);
  const TBitmap HalfClear = WithAlpha(Opaque, 0x80);
  // 32 bits a pixel with an alpha mask in a version 4 header: half transparent.
  TDibDraft Masked = QuadrantDraft(32);
  // A 108-byte header holds the four masks itself at offset 40, and compression 3 makes the reader
  // apply them.
  Masked.HeaderSize = 108;
  Masked.Compression = 3;  // bit fields
  Masked.Masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
  // Every pixel gets alpha 0x80, matching HalfClear.
  for (uint32_t& Value : Masked.Values) Value |= 0x80000000;
  TDibDraft Icon = QuadrantDraft(24);
  // An all-opaque mask of 8 x 8 entries, so the icon decodes with alpha 0xFF everywhere.
  Icon.Transparent.assign(64, false);
  struct TCase {
    const char* Name;
    std::vector<uint8_t> Contents;
    TBitmap Expected;
    int Tolerance;       // per colour sample
    int EdgeMargin = 0;  // pixels this near a quadrant edge are not compared
  };
  // Tolerance 0 demands exact bytes from the lossless formats; only the JPEG gets leeway.
  const TCase Cases[] = {
      {"back.bmp", MakeBmp(QuadrantDraft(24)), Opaque, 0},
      {"palette.bmp", MakeBmp(QuadrantDraft(8)), Opaque, 0},
      {"alpha.bmp", MakeBmp(Masked), HalfClear, 0},
      {"back.png", EncodePng(Opaque), Opaque, 0},
      {"alpha.png", EncodePng(HalfClear), HalfClear, 0},
      // Taller than the bands of rows that the pixels are copied in.
      {"tall.png", EncodePng(MakeQuadrants(8, 150, Quadrants)), MakeQuadrants(8, 150, Quadrants),
       0},
      {"back.ico", MakeIco({{8, 8, 24, MakeDib(Icon)}}), WithAlpha(Opaque, 0xFF), 0},
      // Lossy, and colour is stored at half resolution: the edges blur.
      {"back.jpg", EncodeJpeg(MakeQuadrants(32, 32, Quadrants)), MakeQuadrants(32, 32, Quadrants),
       16, 3},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    ASSERT_TRUE(Load(Case.Name, Case.Contents)) << Message;
    EXPECT_EQ(Picture.Width, Case.Expected.Width);
    EXPECT_EQ(Picture.Height, Case.Expected.Height);
    ASSERT_EQ(Picture.Depth, Case.Expected.Depth);
    ASSERT_EQ(Picture.Pixels.size(), Case.Expected.Pixels.size());
    int Worst = 0;
    const int Width = Picture.Width, Height = Picture.Height, Depth = Picture.Depth;
    for (int Y = 0; Y < Height; Y++)
      for (int X = 0; X < Width; X++) {
        // Skips pixels near the centre lines, where JPEG colours blur: with Width 32 and margin 3,
        // columns 14 to 18.
        if (std::abs(X - Width / 2) < Case.EdgeMargin || std::abs(Y - Height / 2) < Case.EdgeMargin)
          continue;
        for (int Sample = 0; Sample < Depth; Sample++) {
          // The same index is valid in both pictures because size and depth were asserted equal.
          const std::size_t At = (static_cast<std::size_t>(Y) * Width + X) * Depth + Sample;
          Worst = std::max(Worst, std::abs(Picture.Pixels[At] - Case.Expected.Pixels[At]));
        }
      }
    EXPECT_LE(Worst, Case.Tolerance);
  }
}

TEST_F(WindowsPictureTest, IconShowsItsLargestImageWithItsMaskAsAlpha) {
  const auto HalfTransparent = [](int Side, uint32_t Colour) {
    TDibDraft Draft{.Width = Side, .Height = Side};
    for (int Pixel = 0; Pixel < Side * Side; Pixel++) {
      Draft.Values.push_back(Colour);
      Draft.Transparent.push_back(Pixel % Side < Side / 2);
    }
    return MakeDib(Draft);
  };
  // Of the two sizes, the 32 x 32 image must be shown. Only the alpha of (0, 0) is checked, not
  // its colour.
  ASSERT_TRUE(Load("app.ico", MakeIco({{16, 16, 24, HalfTransparent(16, 0xFF0000)},
                                       {32, 32, 24, HalfTransparent(32, 0x00FF00)}})))
      << Message;
  EXPECT_EQ(Picture.Width, 32);
  EXPECT_EQ(Picture.Depth, 4);
  EXPECT_EQ(PixelAt(Picture, 0, 0) >> 24, 0u);  // transparent
  EXPECT_EQ(PixelAt(Picture, 31, 31), 0xFF00FF00u);
}

TEST_F(WindowsPictureTest, MetafilesAreDrawnAtTheSizeTheyAreShownAt) {
  const std::pair<const char*, std::vector<uint8_t>> Cases[] = {
      {"back.emf", MakeEnhancedMetafile(60, 30, 0xFF0000, 0x0000FF)},
      {"back.WMF", MakeWindowsMetafile(60, 30, 0xFF0000, 0x0000FF)},
  };
  for (const auto& [Name, Contents] : Cases) {
    SCOPED_TRACE(Name);
    // The metafile is drawn at the fit size of 120 x 40, not its own 60 x 30, so each half scales.
    // The upper-case WMF name is still recognised.
    ASSERT_TRUE(Load(Name, Contents, 120, 40)) << Message;
    EXPECT_EQ(Picture.Width, 120);
    EXPECT_EQ(Picture.Height, 40);
    EXPECT_EQ(Picture.Depth, 3);
    EXPECT_EQ(PixelAt(Picture, 10, 20), 0xFF0000u);
    EXPECT_EQ(PixelAt(Picture, 110, 20), 0x0000FFu);
  }
}

TEST_F(WindowsPictureTest, MetafileWithoutAShownSizeIsDrawnAtItsOwn) {
  const std::pair<const char*, std::vector<uint8_t>> Cases[] = {
      {"back.emf", MakeEnhancedMetafile(60, 30, 0xFF0000, 0x0000FF)},
      {"back.wmf", MakeWindowsMetafile(60, 30, 0xFF0000, 0x0000FF)},
  };
  for (const auto& [Name, Contents] : Cases) {
    SCOPED_TRACE(Name);
    // A fit size of 0 x 0 gives the metafile's own 60 x 30.
    ASSERT_TRUE(Load(Name, Contents, 0, 0)) << Message;
    EXPECT_EQ(Picture.Width, 60);
    EXPECT_EQ(Picture.Height, 30);
  }
}

TEST_F(WindowsPictureTest, FailuresReportTheFileAndWhatIsWrong) {
  std::vector<uint8_t> HalfPng = EncodePng(MakeQuadrants(64, 64, Quadrants));
  // The first half keeps the PNG signature, so the file is still recognised as PNG and fails
  // later, while decoding.
  HalfPng.resize(HalfPng.size() / 2);
  struct TCase {
    const char* Name;
    const char* FileName;
    // What the file holds; none: the file does not exist. "<folder>" makes a folder.
    std::optional<std::string> Contents;
    // The start of the message, with <path> standing for the file's path.
    std::string Message;
  };
  // The damaged-PNG message ends with a varying error code, which is why the messages are matched
  // by prefix.
  const TCase Cases[] = {
      {"missing file", "missing.bmp", std::nullopt, "Cannot open file <path>"},
      {"folder", "folder.jpg", "<folder>", "Cannot open file <path>"},
      {"unknown extension", "back.gif", "GIF89a", "Unknown picture file extension (.gif)"},
      {"empty JPEG", "empty.jpg", "", "Cannot load picture <path>: the file is empty"},
      {"empty metafile", "empty.emf", "", "Cannot load picture <path>: the file is empty"},
      {"text named BMP", "text.bmp", "hello", "Cannot load picture <path>: not a BMP file"},
      {"text named PNG", "text.png", "hello", "Cannot load picture <path>: not a PNG file"},
      {"text named JPEG", "text.jpeg", "hello", "Cannot load picture <path>: not a JPEG file"},
      {"text named icon", "text.ico", "hello", "Cannot load picture <path>: not an icon file"},
      {"text named metafile", "text.wmf", "hello",
       "Cannot load picture <path>: not a Windows metafile"},
      {"PNG named BMP", "png.bmp", std::string(HalfPng.begin(), HalfPng.end()),
       "Cannot load picture <path>: not a BMP file"},
      {"damaged PNG", "half.png", std::string(HalfPng.begin(), HalfPng.end()),
       "Cannot load picture <path>: damaged PNG data (error 0x"},
      {"huge BMP", "huge.bmp",
       [&] {
         std::vector<uint8_t> Bmp = MakeBmp(QuadrantDraft(24));
         // The width is at 18 and the height at 22: the 14-byte file header plus the info header's
         // offsets 4 and 8.
         PutU32(Bmp, 18, 60000);
         PutU32(Bmp, 22, 60000);
         return std::string(Bmp.begin(), Bmp.end());
       }(),
       "Cannot load picture <path>: the picture is too large (60000 x 60000 pixels)"},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // A fresh folder for each case, so each file name starts out unused.
    TTempFolder CaseFolder;
    const std::string CasePath = CaseFolder.File(Case.FileName);
    // Contents std::nullopt writes nothing, so the path does not exist.
    if (Case.Contents == "<folder>")
      std::filesystem::create_directory(CasePath);
    else if (Case.Contents)
      WriteBytes(CasePath, BytesOf(*Case.Contents));

    TBitmap Kept = Sentinel();
    std::string CaseMessage;
    // Kept starts as the sentinel and must come back unchanged.
    EXPECT_FALSE(LoadPicture(CasePath, 535, 336, Kept, CaseMessage));
    std::string Expected = Case.Message;
    // The 6-character "<path>" is replaced once by the real path.
    if (std::size_t At = Expected.find("<path>"); At != std::string::npos)
      Expected.replace(At, 6, CasePath);
    EXPECT_THAT(CaseMessage, StartsWith(Expected));
    EXPECT_EQ(Kept.Pixels, Sentinel().Pixels);
  }
}

}  // namespace
