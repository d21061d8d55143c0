#include <vector>

#include "DrivePath.h"
#include "win32_WideText.h"
#include "win32_Windows.h"

namespace {

bool IsSeparator(char Character) {
  return Character == '\\' || Character == '/';
}

}  // namespace

// In UTF-8, so that a folder named in any script is found again (the ANSI name of one
// outside the ANSI code page names no folder).
std::string ExecutableFolder() {
  std::vector<wchar_t> Executable(MAX_PATH + 1);
  DWORD Length = GetModuleFileNameW(nullptr, Executable.data(), MAX_PATH + 1);
  while (Length == Executable.size()) {
    Executable.resize(Executable.size() * 2);
    Length = GetModuleFileNameW(nullptr, Executable.data(), static_cast<DWORD>(Executable.size()));
  }
  const std::string Path = WideToUtf8(std::wstring(Executable.data(), Length));
  const std::size_t LastSeparator = Path.find_last_of("\\/");
  return LastSeparator == std::string::npos ? Path : Path.substr(0, LastSeparator);
}

std::string JoinToExecutableVolume(const std::string& DescriptionPath) {
  // The drive is the first two characters, "E:" for a launcher in E:\; a path of
  // another form gives its first two characters just the same.
  return ExecutableFolder().substr(0, 2) + DescriptionPath;
}

// Windows' own file systems find a name without regard to case by themselves.
std::string JoinToFolder(const std::string& Folder, const std::string& DescriptionPath) {
  std::size_t Start = 0;
  while (Start < DescriptionPath.size() && IsSeparator(DescriptionPath[Start])) ++Start;
  const std::string FromRoot = DescriptionPath.substr(Start);
  if (Folder.empty()) return FromRoot;
  return Folder + (IsSeparator(Folder.back()) ? "" : "\\") + FromRoot;
}
