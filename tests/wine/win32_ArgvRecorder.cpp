// A Windows program that the end-to-end tests put on the medium in place of a setup
// program or a document viewer. Each run appends one line to the file of its own name
// plus ".args" beside it: "run", then every argument in brackets, so that a test sees
// how the command line was split. Built without a console (-mwindows), as a real setup
// program is.
#include <windows.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  char Own[MAX_PATH];
  const DWORD Length = GetModuleFileNameA(nullptr, Own, MAX_PATH);
  if (Length == 0 || Length >= MAX_PATH) return 1;
  std::string Line = "run";
  for (int Index = 1; Index < argc; ++Index) Line += std::string(" [") + argv[Index] + "]";
  Line += "\n";
  FILE* Record = std::fopen((std::string(Own) + ".args").c_str(), "ab");
  if (!Record) return 1;
  const bool Written = std::fwrite(Line.data(), 1, Line.size(), Record) == Line.size();
  return std::fclose(Record) == 0 && Written ? 0 : 1;
}
