// Runs the built menutool as authors and the build do, catching what it writes. The
// same cases run the Linux menutool and, under Wine, the Windows menutool.exe: set
// MENUTOOL_WINE_EXE to the exe and MENUTOOL_WINE_PREFIX to a prefix made by
// cmake/wine-prefix.sh, and every run goes through `wine` in that prefix.
#pragma once

#include <string>
#include <vector>

struct TRun {
  int ExitCode = -1;
  std::string Out;
  std::string Err;
};

// Runs menutool with Arguments and waits for it to end.
TRun RunMenuTool(const std::vector<std::string>& Arguments);
// The same from Folder as the current folder; Program, when given, is a copy of the
// menutool under test placed elsewhere.
TRun RunMenuToolIn(const std::string& Folder, const std::vector<std::string>& Arguments,
                   const std::string& Program = "");
// The same with the program at Program, such as a copy of menutool placed elsewhere.
TRun RunProgram(const std::string& Program, const std::vector<std::string>& Arguments);
// The menutool under test (under Wine: menutool.exe), as RunMenuTool finds it.
std::string MenuToolProgram();
// A copy of that program at Program, run as RunMenuTool runs it.
TRun RunMenuToolCopy(const std::string& Program, const std::vector<std::string>& Arguments);

// Whether RunMenuTool runs the Windows menutool.exe under Wine, and the prefix it runs in.
bool RunsUnderWine();
std::string WinePrefix();
// Path on the medium Folder, as the menutool under test writes it: Relative's slashes
// are backslashes on Windows.
std::string ToolPath(const std::string& Folder, const std::string& Relative);

// The whole of a file as text; empty when it cannot be read.
std::string ReadText(const std::string& Name);
