/*
 * Splits and joins path texts at the system's separators. FileNameOf and ParentOf both rely on
 * LastSeparator, which scans from the end and returns npos when there is no separator.
 */
#include "FileSystem.h"

std::string JoinPath(const std::string& Folder, const std::string& Name) {
  // An empty Folder gives Name alone, and a Folder that already ends in a separator does not get a
  // second one.
  if (Folder.empty() || IsPathSeparator(Folder.back())) return Folder + Name;
  return Folder + PathSeparator + Name;
}

namespace {

std::size_t LastSeparator(const std::string& Path) {
  for (std::size_t Index = Path.size(); Index > 0; --Index)
    if (IsPathSeparator(Path[Index - 1])) return Index - 1;
  return std::string::npos;
}

}  // namespace

std::string FileNameOf(const std::string& Path) {
  const std::size_t Separator = LastSeparator(Path);
  return Separator == std::string::npos ? Path : Path.substr(Separator + 1);
}

// The separators before the last part go too, except the one of a root ("/", "C:\").
std::string ParentOf(const std::string& Path) {
  std::size_t End = LastSeparator(Path);
  if (End == std::string::npos) return "";
  while (End > 0 && IsPathSeparator(Path[End - 1])) --End;
  // "/a" gives End 0 and so "/"; "a//b" walks back past both slashes and gives "a"; on Windows
  // "C:\dir" keeps its backslash, giving "C:\".
  const bool IsRoot = End == 0 || (End == 2 && Path[1] == ':');
  return Path.substr(0, IsRoot ? End + 1 : End);
}
