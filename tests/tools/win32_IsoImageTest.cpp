// ISO images on Windows. Where the system has its image component (IMAPI2), the image
// holds the folder with the volume ID asked for; where it has none (Wine has none),
// the author is told what to do instead and no file is left.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestFiles.h"
#include "UIsoImage.h"
#include "win32_Windows.h"
// After windows.h, which it needs.
#include <objbase.h>

namespace {

// CLSID_MsftFileSystemImage.
const CLSID FileSystemImageClass = {
    0x2C941FC5, 0x975B, 0x59BE, {0xA9, 0x60, 0x9A, 0x2A, 0x26, 0x28, 0x53, 0xA5}};

bool SystemMakesImages() {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  IUnknown* Image = nullptr;
  const bool Made = SUCCEEDED(CoCreateInstance(FileSystemImageClass, nullptr, CLSCTX_INPROC_SERVER,
                                               IID_IUnknown, reinterpret_cast<void**>(&Image)));
  if (Image) Image->Release();
  CoUninitialize();
  return Made;
}

// Bytes Offset.. of File as text, Length of them.
std::string TextAt(const std::vector<uint8_t>& File, std::size_t Offset, std::size_t Length) {
  if (File.size() < Offset + Length) return "";
  return std::string(File.begin() + Offset, File.begin() + Offset + Length);
}

TEST(Win32IsoImageTest, ImageOfTheFolderOrWhatToDoInstead) {
  TTempFolder Work;
  WriteText(Work.File("medium/install.ini"), "stored");
  WriteText(Work.File("medium/Setup Files/Read Me First.txt"), "Read me.\r\n");
  const std::string Image = Work.File("medium.iso");
  std::string Problem;
  const bool Written = WriteIsoImage(Work.File("medium"), Image, "EXAMPLE_SETUP", Problem);

  if (!SystemMakesImages()) {
    EXPECT_FALSE(Written);
    EXPECT_NE(Problem.find("cannot make ISO images"), std::string::npos) << Problem;
    EXPECT_NE(Problem.find("menutool medium SOURCE OUT"), std::string::npos) << Problem;
    EXPECT_NE(Problem.find("on Linux"), std::string::npos) << Problem;
    EXPECT_FALSE(std::filesystem::exists(Image));
    return;
  }
  ASSERT_TRUE(Written) << Problem;
  // The primary volume descriptor at sector 16: its identifier and the volume ID.
  const std::vector<uint8_t> File = ReadBytes(Image);
  EXPECT_EQ(TextAt(File, 16 * 2048 + 1, 5), "CD001");
  EXPECT_EQ(TextAt(File, 16 * 2048 + 40, 13), "EXAMPLE_SETUP");
}

TEST(Win32IsoImageTest, ExistingImageFileIsNotOverwritten) {
  TTempFolder Work;
  WriteText(Work.File("medium/install.ini"), "stored");
  WriteText(Work.File("medium.iso"), "the author's own");
  std::string Problem;
  EXPECT_FALSE(WriteIsoImage(Work.File("medium"), Work.File("medium.iso"), "X", Problem));
  EXPECT_NE(Problem, "");
  EXPECT_EQ(ReadBytes(Work.File("medium.iso")), BytesOf("the author's own"));
}

}  // namespace
