/*
 * Swaps the temporary-folder variable for a scope, remembering whether it was set at all, and
 * gives a fixture that loads scrambled descriptions and expects its scratch folder to be empty
 * after each test.
 */
#include "LoadFixture.h"

#include <stdlib.h>

#include <filesystem>

namespace {

// The variable that the system's temporary folder comes from: GetTempPathA reads TMP.
#ifdef _WIN32
constexpr const char* TemporaryFolderVariable = "TMP";
#else
constexpr const char* TemporaryFolderVariable = "TMPDIR";
#endif

void SetVariable(const char* Name, const std::string& Value) {
#ifdef _WIN32
  _putenv_s(Name, Value.c_str());
#else
  setenv(Name, Value.c_str(), 1);
#endif
}

void RemoveVariable(const char* Name) {
#ifdef _WIN32
  // On Windows, _putenv_s with an empty value removes the variable.
  _putenv_s(Name, "");
#else
  unsetenv(Name);
#endif
}

}  // namespace

TScopedTmpDir::TScopedTmpDir(const std::string& Folder) {
  // Previous stays empty when the variable was unset, so the destructor removes it rather than
  // setting it to an empty value.
  if (const char* Old = getenv(TemporaryFolderVariable)) Previous = Old;
  SetVariable(TemporaryFolderVariable, Folder);
}

TScopedTmpDir::~TScopedTmpDir() {
  if (Previous) {
    SetVariable(TemporaryFolderVariable, *Previous);
  } else {
    RemoveVariable(TemporaryFolderVariable);
  }
}

// Members are built in declaration order, so TmpDir already points at ScratchFolder; the folder
// itself is made here.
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
