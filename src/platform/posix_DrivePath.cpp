#include "posix_DrivePath.h"

#include <dirent.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "DrivePath.h"
#include "UAnsiText.h"

namespace {

bool IsSeparator(char Character) {
  return Character == '\\' || Character == '/';
}

std::vector<std::string> SplitComponents(const std::string& Path) {
  std::vector<std::string> Components;
  std::string Component;
  for (char Character : Path) {
    if (!IsSeparator(Character)) {
      Component += Character;
    } else if (!Component.empty()) {
      Components.push_back(Component);
      Component.clear();
    }
  }
  if (!Component.empty()) Components.push_back(Component);
  return Components;
}

std::string JoinComponent(const std::string& Folder, const std::string& Name) {
  if (Folder.empty()) return Name;
  if (Folder.back() == '/') return Folder + Name;
  return Folder + "/" + Name;
}

bool Exists(const std::string& Path) {
  struct stat Status;
  return lstat(Path.c_str(), &Status) == 0;
}

// Name with its letters in lower case: the ASCII letters, and the accented Latin
// capitals À to Þ written as UTF-8, which Windows also matches in either case.
std::string FoldedCase(const std::string& Name) {
  std::string Folded = Name;
  for (std::size_t Index = 0; Index < Folded.size(); ++Index) {
    const auto Byte = static_cast<unsigned char>(Folded[Index]);
    if (Byte >= 'A' && Byte <= 'Z') {
      Folded[Index] = static_cast<char>(Byte - 'A' + 'a');
    } else if (Byte == 0xC3 && Index + 1 < Folded.size()) {
      const auto Next = static_cast<unsigned char>(Folded[++Index]);
      if (Next >= 0x80 && Next <= 0x9E && Next != 0x97)
        Folded[Index] = static_cast<char>(Next + 0x20);
    }
  }
  return Folded;
}

// The one entry of Folder whose name matches Name without regard to case; none when
// there are several or none.
std::optional<std::string> MatchWithoutCase(const std::string& Folder, const std::string& Name) {
  DIR* Directory = opendir(Folder.empty() ? "." : Folder.c_str());
  if (!Directory) return std::nullopt;
  const std::string Wanted = FoldedCase(Name);
  std::string Match;
  int Matches = 0;
  while (dirent* Entry = readdir(Directory)) {
    if (FoldedCase(Entry->d_name) == Wanted) {
      Match = Entry->d_name;
      ++Matches;
    }
  }
  closedir(Directory);
  if (Matches != 1) return std::nullopt;
  return Match;
}

// The entry of Folder that Component names: its bytes as written, so that names
// stored in the description's own code page still match, then its text as UTF-8,
// each first exactly and then without regard to case. Where nothing matches, the
// UTF-8 form, the name a file made on this system would have.
std::string ResolveComponent(const std::string& Folder, const std::string& Component) {
  if (Component == "." || Component == "..") return Component;
  const std::string Converted = AnsiToUtf8(Component);
  for (const std::string& Name : {Component, Converted}) {
    if (Exists(JoinComponent(Folder, Name))) return Name;
    if (auto Match = MatchWithoutCase(Folder, Name)) return *Match;
    if (Converted == Component) break;
  }
  return Converted;
}

bool IsOctalEscapeAt(const std::string& Field, std::size_t Index) {
  if (Field[Index] != '\\' || Index + 3 >= Field.size()) return false;
  for (std::size_t Digit = Index + 1; Digit <= Index + 3; ++Digit) {
    if (Field[Digit] < '0' || Field[Digit] > '7') return false;
  }
  return true;
}

// mountinfo writes blanks, tabs, newlines and backslashes in paths as \ooo (octal).
std::string DecodeMountInfoField(const std::string& Field) {
  std::string Decoded;
  for (std::size_t Index = 0; Index < Field.size(); ++Index) {
    if (IsOctalEscapeAt(Field, Index)) {
      int Code =
          (Field[Index + 1] - '0') * 64 + (Field[Index + 2] - '0') * 8 + Field[Index + 3] - '0';
      Decoded += static_cast<char>(Code);
      Index += 3;
    } else {
      Decoded += Field[Index];
    }
  }
  return Decoded;
}

bool IsSameOrAncestor(const std::string& Ancestor, const std::string& Path) {
  if (Ancestor == "/") return true;
  if (Path.compare(0, Ancestor.size(), Ancestor) != 0) return false;
  return Path.size() == Ancestor.size() || Path[Ancestor.size()] == '/';
}

std::string ReadWholeText(const std::string& Name) {
  std::ifstream File(Name);
  std::ostringstream Text;
  Text << File.rdbuf();
  return Text.str();
}

std::string VolumeRoot() {
  return VolumeRootFromMountInfo(ReadWholeText("/proc/self/mountinfo"), ExecutableFolder());
}

}  // namespace

std::string VolumeRootFromMountInfo(const std::string& MountInfo, const std::string& Folder) {
  std::string Root = "/";
  std::istringstream Lines(MountInfo);
  std::string Line;
  while (std::getline(Lines, Line)) {
    std::istringstream Fields(Line);
    std::string MountId, ParentId, Device, MountedRoot, MountPoint;
    if (!(Fields >> MountId >> ParentId >> Device >> MountedRoot >> MountPoint)) continue;
    MountPoint = DecodeMountInfoField(MountPoint);
    if (MountPoint.size() > Root.size() && IsSameOrAncestor(MountPoint, Folder)) {
      Root = MountPoint;
    }
  }
  return Root;
}

std::string JoinToFolder(const std::string& Folder, const std::string& Path) {
  std::string Resolved = Folder;
  for (const std::string& Component : SplitComponents(Path))
    Resolved = JoinComponent(Resolved, ResolveComponent(Resolved, Component));
  if (!Path.empty() && IsSeparator(Path.back()) && !Resolved.empty() && Resolved.back() != '/') {
    Resolved += '/';
  }
  return Resolved;
}

std::string ExecutableFolder() {
  std::error_code Error;
  std::filesystem::path Executable = std::filesystem::read_symlink("/proc/self/exe", Error);
  if (Error) return "/";
  return Executable.parent_path().string();
}

std::string JoinToExecutableVolume(const std::string& DescriptionPath) {
  // Without a leading separator a Windows path is relative to the current directory.
  if (DescriptionPath.empty() || !IsSeparator(DescriptionPath.front())) {
    return JoinToFolder("", DescriptionPath);
  }
  return JoinToFolder(VolumeRoot(), DescriptionPath);
}

std::vector<std::string> NamesInFolder(const std::string& Folder) {
  std::vector<std::string> Names;
  DIR* Directory = opendir(Folder.empty() ? "." : Folder.c_str());
  if (!Directory) return Names;
  while (dirent* Entry = readdir(Directory)) Names.push_back(Entry->d_name);
  closedir(Directory);
  return Names;
}
