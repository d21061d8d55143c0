#include "DrivePath.h"
#include "win32_WideText.h"
#include "win32_Windows.h"

namespace {

bool IsSeparator(char Character) {
  return Character == '\\' || Character == '/';
}

}  // namespace

std::string ExecutableFolder() {
  // Long paths are cut at the buffer's end, as the ANSI function cut them.
  wchar_t Executable[MAX_PATH + 1];
  const DWORD Length = GetModuleFileNameW(nullptr, Executable, MAX_PATH + 1);
  const std::string Path = WideToUtf8(std::wstring(Executable, Length));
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

std::string DescriptionFileIn(const std::string& Folder) {
  return JoinToFolder(Folder, "install.ini");
}
