// Which files the menu takes for a program of this system when an entry offers one
// for each family of Windows.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "PlatformId.h"
#include "SystemTestFiles.h"

namespace {

// An execute bit for any class counts, as 0700 shows. The contents must also start with the ELF
// magic or "#!". So a Windows program or plain text fails even with execute permission, and so
// does an empty file.
TEST(IsNativeProgram, IsAnElfOrScriptWithExecutePermission) {
  // The four-byte ELF magic, followed by a few header bytes.
  const std::string Elf = {0x7f, 'E', 'L', 'F', 2, 1, 1};
  const struct {
    const char* Name;
    std::string Contents;
    mode_t Mode;
    bool Native;
  } Cases[] = {
      {"ELF with x", Elf, 0755, true},
      {"script with x", "#!/bin/sh\nexit 0\n", 0755, true},
      {"x for its owner only", "#!/bin/sh\n", 0700, true},
      {"script without x", "#!/bin/sh\nexit 0\n", 0644, false},
      {"ELF without x", Elf, 0644, false},
      {"Windows program with x", "MZ\x90", 0755, false},
      {"text with x", "echo hello\n", 0755, false},
      {"empty with x", "", 0755, false},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TTempFolder Folder;
    WriteFile(Folder / "program", Case.Contents, Case.Mode);
    EXPECT_EQ(IsNativeProgram(Folder / "program"), Case.Native);
  }
}

TEST(IsNativeProgram, IsNoFolderNorAMissingFileButFollowsALink) {
  TTempFolder Folder;
  std::filesystem::create_directory(Folder / "folder");
  // The folder gets its execute bits, so only its being a folder can rule it out.
  std::filesystem::permissions(Folder / "folder", std::filesystem::perms::owner_all);
  WriteFile(Folder / "script", "#!/bin/sh\n", 0755);
  std::filesystem::create_symlink(Folder / "script", Folder / "link");
  EXPECT_FALSE(IsNativeProgram(Folder / "folder"));
  EXPECT_FALSE(IsNativeProgram(Folder / "missing"));
  EXPECT_FALSE(IsNativeProgram(""));
  // The link is followed to the executable script it names.
  EXPECT_TRUE(IsNativeProgram(Folder / "link"));
}

}  // namespace
