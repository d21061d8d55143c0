// Runs the built menutool as authors and the build do, catching what it writes.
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
// The same with the program at Program, such as a copy of menutool placed elsewhere.
TRun RunProgram(const std::string& Program, const std::vector<std::string>& Arguments);

// The whole of a file as text; empty when it cannot be read.
std::string ReadText(const std::string& Name);
