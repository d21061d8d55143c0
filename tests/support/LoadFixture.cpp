#include "LoadFixture.h"

#include <stdlib.h>

#include <filesystem>

TScopedTmpDir::TScopedTmpDir(const std::string& Folder) {
  if (const char* Old = getenv("TMPDIR")) Previous = Old;
  setenv("TMPDIR", Folder.c_str(), 1);
}

TScopedTmpDir::~TScopedTmpDir() {
  if (Previous) {
    setenv("TMPDIR", Previous->c_str(), 1);
  } else {
    unsetenv("TMPDIR");
  }
}

TLoadFixture::TLoadFixture() {
  std::filesystem::create_directory(ScratchFolder);
}

void TLoadFixture::TearDown() {
  EXPECT_TRUE(std::filesystem::is_empty(ScratchFolder)) << "a scratch file was left behind";
}

int32_t TLoadFixture::LoadText(const std::string& Text) {
  WriteStored(Description(), Text);
  return Info.LoadInfo(Description());
}

std::string Menu(const std::string& Lines) {
  return "[MainForm]\r\n" + Lines;
}
