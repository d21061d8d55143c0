#include "posix_DrivePath.h"

#include <dirent.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "DrivePath.h"
#include "UUtf8Text.h"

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

// Code in lower case where Windows matches it in either case as well: the ASCII
// letters, the accented Latin ones (Latin-1 and Latin Extended-A: Polish, Czech,
// Turkish...), Greek and Cyrillic.
char32_t LowerCase(char32_t Code) {
  if ((Code >= U'A' && Code <= U'Z') || (Code >= 0xC0 && Code <= 0xDE && Code != 0xD7))
    return Code + 0x20;
  if (Code == 0x178) return 0xFF;  // Ÿ
  const bool EvenCapital =
      (Code >= 0x100 && Code <= 0x137 && Code != 0x130) || (Code >= 0x14A && Code <= 0x177);
  const bool OddCapital = (Code >= 0x139 && Code <= 0x148) || (Code >= 0x179 && Code <= 0x17E);
  if ((EvenCapital && Code % 2 == 0) || (OddCapital && Code % 2 == 1)) return Code + 1;
  if (Code >= 0x391 && Code <= 0x3AB && Code != 0x3A2) return Code + 0x20;  // Α to Ϋ
  if (Code == 0x3C2) return 0x3C3;                                          // final ς
  if (Code == 0x386) return 0x3AC;                                          // Ά
  if (Code >= 0x388 && Code <= 0x38A) return Code + 0x25;                   // Έ Ή Ί
  if (Code == 0x38C) return 0x3CC;                                          // Ό
  if (Code == 0x38E || Code == 0x38F) return Code + 0x3F;                   // Ύ Ώ
  if (Code >= 0x410 && Code <= 0x42F) return Code + 0x20;                   // А to Я
  if (Code >= 0x400 && Code <= 0x40F) return Code + 0x50;                // Ѐ to Џ: Ё, Ї, Є...
  if (Code >= 0x490 && Code <= 0x4BF && Code % 2 == 0) return Code + 1;  // Ґ, Ғ, Қ...
  return Code;
}

// Name, UTF-8, with its letters in lower case; a byte that is not UTF-8 stays as it is.
std::string FoldedCase(const std::string& Name) {
  std::string Folded;
  Folded.reserve(Name.size());
  char32_t Code;
  for (std::size_t Index = 0; Index < Name.size();) {
    const std::size_t Length = DecodeUtf8Sequence(Name, Index, Code);
    if (Length == 0) {
      Folded += Name[Index++];
      continue;
    }
    AppendUtf8(Folded, LowerCase(Code));
    Index += Length;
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

// The entry of Folder that Component (UTF-8, as the loader gives every text) names:
// the one written so, else the one entry that matches it without regard to case.
// Where nothing matches, Component as written, the name a file made on this system
// would have.
std::string ResolveComponent(const std::string& Folder, const std::string& Component) {
  if (Component == "." || Component == "..") return Component;
  if (Exists(JoinComponent(Folder, Component))) return Component;
  if (auto Match = MatchWithoutCase(Folder, Component)) return *Match;
  return Component;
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
  // The volume does not change while the program runs: the mount table is read once,
  // not for each of the menu's paths before its first frame.
  static const std::string Root = VolumeRoot();
  return JoinToFolder(Root, DescriptionPath);
}
