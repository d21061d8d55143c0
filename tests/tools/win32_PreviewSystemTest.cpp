// What the preview asks of Windows itself: the checks before a program runs, and the
// current folder while it starts one.
#include <gtest/gtest.h>

#include <filesystem>

#include "ShellResult.h"
#include "TestFiles.h"
#include "UPreviewSystem.h"

namespace {

// WouldExecute gives the shell's result code for each path. A file holding only "MZ" counts as
// started. A missing file and a missing folder give different codes, a folder gives access denied,
// and the empty path counts as a missing file.
TEST(Win32PreviewSystemTest, WouldExecuteGivesTheShellsResult) {
  TTempFolder Folder;
  WriteText(Folder.File("setup.exe"), "MZ");
  std::filesystem::create_directory(Folder.File("tools"));
  const struct {
    std::string Path;
    int32_t Result;
  } Cases[] = {
      {Folder.File("setup.exe"), ShellStarted},
      {Folder.File("gone.exe"), ShellFileNotFound},
      {Folder.File("nowhere/setup.exe"), ShellPathNotFound},
      {Folder.File("tools"), ShellAccessDenied},
      {"", ShellFileNotFound},
  };
  for (const auto& Case : Cases) EXPECT_EQ(WouldExecute(Case.Path), Case.Result) << Case.Path;
}

// TStartingFolder holds the folder as current for its lifetime and restores the previous one when
// it goes.
TEST(Win32PreviewSystemTest, StartingFolderIsEnteredAndLeft) {
  TTempFolder Folder;
  const auto Before = std::filesystem::current_path();
  {
    TStartingFolder InMedium(Folder.Path().string());
    // equivalent compares the folder itself, so a different spelling of the same folder still
    // passes.
    EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::current_path(), Folder.Path()));
  }
  EXPECT_EQ(std::filesystem::current_path(), Before);
  {
    // A missing folder changes nothing, both while the object lives and after.
    TStartingFolder Nowhere(Folder.File("missing"));
    EXPECT_EQ(std::filesystem::current_path(), Before)
        << "a folder that is not there is not entered";
  }
  EXPECT_EQ(std::filesystem::current_path(), Before);
}

}  // namespace
