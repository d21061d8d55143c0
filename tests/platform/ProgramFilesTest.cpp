/*
 * Checks which names count as Windows programs, and which of those the Windows shell runs itself,
 * judged by the extension of the last path part in any case. Also checks which leading bytes mark
 * a Linux program.
 */
#include <gtest/gtest.h>

#include <string>

#include "ProgramFiles.h"

namespace {

// A name, and whether Windows starts it as a program and whether its shell runs it
// itself: the extension of the last part only, in any case.
TEST(ProgramFilesTest, WindowsProgramsByExtension) {
  // Only the last part after either separator counts, so "dir.exe\\setup" is no program. "setup."
  // has an empty extension and "setup.exe.txt" ends in txt. The msi, pif and scr files are
  // programs, but the shell does not run them itself.
  struct TCase {
    const char* Path;
    bool IsProgram;
    bool RunByShell;
  } const Cases[] = {
      {"\\setup\\SETUP.EXE", true, true},
      {"go.bat", true, true},
      {"a.Cmd", true, true},
      {"x.com", true, true},
      {"setup.msi", true, false},
      {"old.pif", true, false},
      {"saver.scr", true, false},
      {"readme.txt", false, false},
      {"setup", false, false},
      {"dir.exe\\setup", false, false},
      {"dir.exe/setup", false, false},
      {"setup.", false, false},
      {"setup.exe.txt", false, false},
  };
  for (const TCase& Case : Cases) {
    EXPECT_EQ(HasWindowsProgramExtension(Case.Path), Case.IsProgram) << Case.Path;
    EXPECT_EQ(IsRunByWindowsShell(Case.Path), Case.RunByShell) << Case.Path;
  }
}

// A header needs the whole four-byte ELF magic or the two bytes "#!". Anything shorter fails.
TEST(ProgramFilesTest, LinuxProgramsByTheirFirstBytes) {
  EXPECT_TRUE(IsLinuxProgramHeader("#!/bin/sh"));
  EXPECT_TRUE(IsLinuxProgramHeader("#!"));
  EXPECT_TRUE(
      IsLinuxProgramHeader(std::string("\x7f"
                                       "ELF",
                                       4)));
  EXPECT_FALSE(
      IsLinuxProgramHeader(std::string("\x7f"
                                       "EL",
                                       3)));
  EXPECT_FALSE(IsLinuxProgramHeader("#"));
  EXPECT_FALSE(IsLinuxProgramHeader(""));
  EXPECT_FALSE(IsLinuxProgramHeader("MZ\x90"));
}

}  // namespace
