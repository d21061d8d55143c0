#include <windows.h>

#include "DrivePath.h"

std::string JoinToExecutableVolume(const std::string& DescriptionPath) {
  char Executable[MAX_PATH + 1];
  DWORD Length = GetModuleFileNameA(nullptr, Executable, sizeof Executable);
  // The drive is the first two characters, "E:" for a launcher in E:\; a path of
  // another form gives its first two characters just the same.
  return std::string(Executable, Length).substr(0, 2) + DescriptionPath;
}

std::string DescriptionFileIn(const std::string& Folder) {
  return Folder + "\\install.ini";
}
