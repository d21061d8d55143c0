// LoadPicture as a whole: choosing the format by extension, and the messages of files
// that cannot be read. The formats' own tests are beside this file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "Picture.h"
#include "PictureWriters.h"
#include "TestFiles.h"

using ::testing::HasSubstr;

namespace {

// A picture the caller had before; a failed load must leave it alone.
TBitmap Sentinel() {
  return MakeQuadrants(2, 2, {0x010203, 0x040506, 0x070809, 0x0A0B0C});
}

void ExpectUnchanged(const TBitmap& Picture) {
  TBitmap Before = Sentinel();
  EXPECT_EQ(Picture.Width, Before.Width);
  EXPECT_EQ(Picture.Height, Before.Height);
  EXPECT_EQ(Picture.Pixels, Before.Pixels);
}

struct TFailureCase {
  const char* Name;
  const char* FileName;
  // What the file holds; none: the file does not exist. "<folder>" makes a folder.
  std::optional<std::string> Contents;
  // The whole message, with <path> standing for the file's path.
  std::string Message;
};

std::string Expand(std::string Message, const std::string& Path) {
  std::size_t At = Message.find("<path>");
  if (At != std::string::npos) Message.replace(At, 6, Path);
  return Message;
}

TEST(LoadPictureTest, FailuresReportTheFileAndWhatIsWrong) {
  const std::string Jpeg = "\xFF\xD8\xFF";
  const TFailureCase Cases[] = {
      {"missing file", "missing.bmp", std::nullopt, "Cannot open file <path>"},
      {"missing file, upper case", "missing.JPG", std::nullopt, "Cannot open file <path>"},
      {"folder", "folder.jpg", "<folder>", "Cannot open file <path>"},
      {"unknown extension", "back.gif", "GIF89a", "Unknown picture file extension (.gif)"},
      {"unknown extension as written", "back.Tiff", "II*",
       "Unknown picture file extension (.Tiff)"},
      {"unknown extension, missing file", "nothing.txt", std::nullopt,
       "Unknown picture file extension (.txt)"},
      {"no extension", "back", "BM", "Unknown picture file extension (.)"},
      {"ends in a dot", "back.", "BM", "Unknown picture file extension (.)"},
      {"dot only in a folder name", "menu.jpg/back", "BM", "Unknown picture file extension (.)"},
      {"last dot counts", "back.jpg.bak", Jpeg, "Unknown picture file extension (.bak)"},
      {"enhanced metafile", "back.EMF", "EMF",
       "Windows metafile pictures (.EMF) are not supported on this system"},
      {"metafile", "back.wmf", "WMF",
       "Windows metafile pictures (.wmf) are not supported on this system"},
      {"empty JPEG", "empty.jpg", "", "Cannot load picture <path>: the file is empty"},
      {"empty BMP", "empty.bmp", "", "Cannot load picture <path>: the file is empty"},
      {"empty PNG", "empty.png", "", "Cannot load picture <path>: the file is empty"},
      {"empty icon", "empty.ico", "", "Cannot load picture <path>: the file is empty"},
      {"text named JPEG", "text.jpeg", "hello",
       "Cannot load picture <path>: Not a JPEG file: starts with 0x68 0x65"},
      {"text named BMP", "text.bmp", "hello",
       "Cannot load picture <path>: not a BMP file (it does not start with \"BM\")"},
      {"text named icon", "text.ico", "hello", "Cannot load picture <path>: not an icon file"},
  };
  for (const TFailureCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TTempFolder Folder;
    const std::string Path = Folder.File(Case.FileName);
    std::filesystem::create_directories(std::filesystem::path(Path).parent_path());
    if (Case.Contents == "<folder>")
      std::filesystem::create_directory(Path);
    else if (Case.Contents)
      WriteBytes(Path, BytesOf(*Case.Contents));

    TBitmap Picture = Sentinel();
    std::string Message;
    EXPECT_FALSE(LoadPicture(Path, 535, 336, Picture, Message));
    EXPECT_EQ(Message, Expand(Case.Message, Path));
    ExpectUnchanged(Picture);
    std::string Checked;
    EXPECT_FALSE(PictureLoads(Path, 535, 336, Checked));
    EXPECT_EQ(Checked, Message);
  }
}

TEST(LoadPictureTest, DamagedPngNamesFileAndFormat) {
  TTempFolder Folder;
  std::vector<uint8_t> Png = EncodePng(MakeQuadrants(8, 8, {0xFF0000, 0xFF00, 0xFF, 0}));
  Png.resize(Png.size() / 2);
  const std::string Path = Folder.File("half.png");
  WriteBytes(Path, Png);
  TBitmap Picture = Sentinel();
  std::string Message;
  EXPECT_FALSE(LoadPicture(Path, 535, 336, Picture, Message));
  EXPECT_THAT(Message, HasSubstr("Cannot load picture " + Path + ": damaged PNG data ("));
  ExpectUnchanged(Picture);
}

TEST(LoadPictureTest, ExtensionIsMatchedWithoutRegardToCase) {
  const TBitmap Quadrants = MakeQuadrants(4, 4, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF});
  TDibDraft Bmp{.Width = 1, .Height = 1, .Values = {0xFF0000}};
  const std::pair<const char*, std::vector<uint8_t>> Cases[] = {
      {"back.jpg", EncodeJpeg(Quadrants)},
      {"back.JPG", EncodeJpeg(Quadrants)},
      {"back.Jpeg", EncodeJpeg(Quadrants)},
      {"back.JPEG", EncodeJpeg(Quadrants)},
      {"back.BMP", MakeBmp(Bmp)},
      {"back.Png", EncodePng(Quadrants)},
      {"back.ICO",
       MakeIco(
           {{1, 1, 24,
             MakeDib({.Width = 1, .Height = 1, .Values = {0xFF0000}, .Transparent = {false}})}})},
  };
  for (const auto& [Name, Contents] : Cases) {
    SCOPED_TRACE(Name);
    TTempFolder Folder;
    WriteBytes(Folder.File(Name), Contents);
    TBitmap Picture;
    std::string Message;
    EXPECT_TRUE(LoadPicture(Folder.File(Name), 535, 336, Picture, Message)) << Message;
    EXPECT_GT(Picture.Width, 0);
  }
}

// A kept picture is given again only while its file holds the same bytes: a file
// rewritten at once, of the same size, is decoded again; another fit size too. Asking
// only whether a picture loads keeps it as loading it does.
TEST(LoadPictureTest, KeptPictureFollowsTheFilesContents) {
  TTempFolder Folder;
  const std::string Path = Folder.File("back.bmp");
  const auto Load = [&Path](int FitWidth) {
    TBitmap Picture;
    std::string Message;
    EXPECT_TRUE(LoadPicture(Path, FitWidth, 336, Picture, Message)) << Message;
    return Picture.Pixels.empty() ? 0u : PixelAt(Picture, 0, 0);
  };
  KeepLastPicture(true);
  WriteBytes(Path, MakeBmp(MakeQuadrants(2, 2, {0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000})));
  EXPECT_EQ(Load(535), 0xFF0000u);
  EXPECT_EQ(Load(535), 0xFF0000u);
  WriteBytes(Path, MakeBmp(MakeQuadrants(2, 2, {0x00FF00, 0x00FF00, 0x00FF00, 0x00FF00})));
  EXPECT_EQ(Load(535), 0x00FF00u);
  EXPECT_EQ(Load(100), 0x00FF00u);
  // Only asked whether it loads, the picture is decoded and kept all the same.
  WriteBytes(Path, MakeBmp(MakeQuadrants(2, 2, {0x0000FF, 0x0000FF, 0x0000FF, 0x0000FF})));
  std::string Checked;
  EXPECT_TRUE(PictureLoads(Path, 535, 336, Checked)) << Checked;
  EXPECT_TRUE(PictureLoads(Path, 535, 336, Checked)) << Checked;
  EXPECT_EQ(Load(535), 0x0000FFu);
  std::filesystem::remove(Path);
  TBitmap Picture;
  std::string Message;
  EXPECT_FALSE(LoadPicture(Path, 535, 336, Picture, Message));
  EXPECT_EQ(Message, "Cannot open file " + Path);
  KeepLastPicture(false);
}

// The kept picture's last stretch is given again for the same picture and size only:
// never a stretch of the picture before the file changed, of another size, or of
// another picture.
TEST(LoadPictureTest, KeptStretchIsOfThePictureAsItIsNow) {
  TTempFolder Folder;
  const std::string Path = Folder.File("back.bmp");
  const auto LoadAndStretch = [&Path](uint32_t Colour, int Width) {
    WriteBytes(Path, MakeBmp(MakeQuadrants(8, 8, {Colour, Colour, Colour, Colour})));
    TBitmap Picture;
    std::string Message;
    EXPECT_TRUE(LoadPicture(Path, 0, 0, Picture, Message)) << Message;
    const TBitmap Stretched = StretchPicture(Picture, Width, 3);
    EXPECT_EQ(Stretched.Width, Width);
    return Stretched.Pixels.empty() ? 0u : PixelAt(Stretched, 0, 0);
  };
  KeepLastPicture(true);
  EXPECT_EQ(LoadAndStretch(0xFF0000, 5), 0xFF0000u);
  EXPECT_EQ(LoadAndStretch(0xFF0000, 5), 0xFF0000u);
  EXPECT_EQ(LoadAndStretch(0x00FF00, 5), 0x00FF00u);
  EXPECT_EQ(LoadAndStretch(0x00FF00, 4), 0x00FF00u);
  const TBitmap Other = MakeQuadrants(8, 8, {0x0000FF, 0x0000FF, 0x0000FF, 0x0000FF});
  EXPECT_EQ(PixelAt(StretchPicture(Other, 4, 3), 0, 0), 0x0000FFu);
  KeepLastPicture(false);
}

}  // namespace
