// Hostile background pictures, loaded as the menu window loads them: each fails with
// a message that names the file, leaves the picture it was to replace alone, and
// does not hang.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "HostileLoad.h"
#include "Picture.h"
#include "PictureWriters.h"

namespace {

// A JPEG of noise, so that most of the file is pixel data, claiming Width x Height.
std::vector<uint8_t> JpegClaiming(int Width, int Height) {
  TBitmap Noise = MakeQuadrants(64, 48, {0, 0, 0, 0});
  uint32_t Seed = 1;
  for (uint8_t& Sample : Noise.Pixels) Sample = static_cast<uint8_t>((Seed *= 1103515245u) >> 24);
  std::vector<uint8_t> Jpeg = EncodeJpeg(Noise);
  SetJpegSize(Jpeg, Width, Height);
  return Jpeg;
}

std::vector<uint8_t> CutInHalf(std::vector<uint8_t> Bytes) {
  Bytes.resize(Bytes.size() / 2);
  return Bytes;
}

// A 4 x 2 BMP whose header claims Width x Height pixels.
std::vector<uint8_t> BmpClaiming(uint32_t Width, uint32_t Height) {
  std::vector<uint8_t> Bmp = MakeBmp({.Width = 4, .Height = 2, .Values = {1, 2, 3, 4, 5, 6, 7, 8}});
  PutU32(Bmp, 18, Width);
  PutU32(Bmp, 22, Height);
  return Bmp;
}

TEST(HostilePictureTest, FailsClearlyAndKeepsThePicture) {
  TTempFolder Folder;
  auto Bytes = [](std::vector<uint8_t> Contents) {
    return [Contents](const std::string& Path) { WriteBytes(Path, Contents); };
  };
  const struct {
    const char* Name;
    std::function<void(const std::string&)> Make;
    const char* Before;  // the message is Before, the path, After
    const char* After;
  } Cases[] = {
      {"truncated.jpg", Bytes(CutInHalf(JpegClaiming(64, 48))), "Cannot load picture ",
       ": Corrupt JPEG data: premature end of data segment"},
      {"huge.jpg", Bytes(JpegClaiming(60000, 60000)), "Cannot load picture ",
       ": the picture is too large (7500 x 7500 pixels)"},
      {"wide.bmp", Bytes(BmpClaiming(60000, 2)), "Cannot load picture ",
       ": the pixel data runs past the end of the file"},
      {"huge.bmp", Bytes(BmpClaiming(60000, 60000)), "Cannot load picture ",
       ": the picture is too large (60000 x 60000 pixels)"},
      {"empty.png", Bytes({}), "Cannot load picture ", ": the file is empty"},
      {"folder.jpg", [](const std::string& Path) { std::filesystem::create_directory(Path); },
       "Cannot open file ", ""},
      {"fifo.bmp", [](const std::string& Path) { ASSERT_EQ(0, mkfifo(Path.c_str(), 0600)); },
       "Cannot open file ", ""},
      {"fifo.jpg", [](const std::string& Path) { ASSERT_EQ(0, mkfifo(Path.c_str(), 0600)); },
       "Cannot open file ", ""},
      {"device.ico",
       [](const std::string& Path) { std::filesystem::create_symlink("/dev/zero", Path); },
       "Cannot open file ", ""},
  };
  for (const auto& Case : Cases) {
    const std::string Path = Folder.File(Case.Name);
    Case.Make(Path);
    TBitmap Picture;
    Picture.Width = 7;
    std::string Message;
    bool Blocked = false;
    const bool Loaded = RunUnlessBlockedOn(
        Path, [&] { return LoadPicture(Path, 535, 336, Picture, Message); }, Blocked);
    EXPECT_FALSE(Loaded) << Case.Name;
    EXPECT_FALSE(Blocked) << Case.Name << ": the load waited";
    EXPECT_EQ(Case.Before + Path + Case.After, Message);
    EXPECT_EQ(7, Picture.Width) << Case.Name << ": the picture was changed";
  }
}

// The BMP file header's total size is not needed to read the picture: a lie there
// costs nothing.
TEST(HostilePictureTest, BmpFileSizeFieldIsNotTrusted) {
  TTempFolder Folder;
  for (uint32_t ClaimedFileSize : {0u, 1u, 0xFFFFFFFFu}) {
    std::vector<uint8_t> Bmp = BmpClaiming(4, 2);
    PutU32(Bmp, 2, ClaimedFileSize);
    WriteBytes(Folder.File("back.bmp"), Bmp);
    TBitmap Picture;
    std::string Message;
    ASSERT_TRUE(LoadPicture(Folder.File("back.bmp"), 535, 336, Picture, Message)) << Message;
    EXPECT_EQ(4, Picture.Width);
    EXPECT_EQ(2, Picture.Height);
  }
}

}  // namespace
