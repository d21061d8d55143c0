#include "UAutorun.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "posix_DrivePath.h"

// A file is taken as menutool's own when it begins with the marker line that menutool
// writes; anything else at that name belongs to the author and is kept unless forced.

namespace {

const char* const WindowsFileName = "autorun.inf";
const char* const LinuxFileName = "autorun";
const char* const WindowsLauncher = "launcher.exe";
const char* const WindowsMarker = "; Written by menutool autorun.";
const char* const LinuxMarker = "#!/bin/sh\n# Written by menutool autorun.";
const char* const AutoPlayAction = "Open the installation menu";

// Windows-1252 bytes 80 to 9F; 0 where the code page has no character.
const char32_t Windows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Decodes one UTF-8 character at Position and moves past it; false for a malformed
// sequence.
bool NextCodePoint(std::string_view Text, std::size_t& Position, char32_t& CodePoint) {
  unsigned char Lead = static_cast<unsigned char>(Text[Position]);
  int Length = Lead < 0x80         ? 1
               : (Lead >> 5) == 6  ? 2
               : (Lead >> 4) == 14 ? 3
               : (Lead >> 3) == 30 ? 4
                                   : 0;
  if (Length == 0 || Position + Length > Text.size()) return false;
  CodePoint = Length == 1 ? Lead : Lead & (0x7F >> Length);
  for (int Index = 1; Index < Length; ++Index) {
    unsigned char Next = static_cast<unsigned char>(Text[Position + Index]);
    if ((Next & 0xC0) != 0x80) return false;
    CodePoint = (CodePoint << 6) | (Next & 0x3F);
  }
  static const char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (CodePoint < Smallest[Length] || CodePoint > 0x10FFFF) return false;
  Position += Length;
  return true;
}

// The Windows-1252 byte of CodePoint, or 0 when the code page has none.
unsigned char Windows1252Byte(char32_t CodePoint) {
  if (CodePoint < 0x80 || (CodePoint >= 0xA0 && CodePoint <= 0xFF))
    return static_cast<unsigned char>(CodePoint);
  for (int Index = 0; Index < 32; ++Index)
    if (Windows1252High[Index] != 0 && Windows1252High[Index] == CodePoint)
      return static_cast<unsigned char>(0x80 + Index);
  return 0;
}

// Converts a value given on the command line (UTF-8) to the ANSI text of autorun.inf.
// Returns "" and sets Problem when it would break the file or cannot be written there.
std::string AnsiValue(const std::string& What, const std::string& Value, std::string& Problem) {
  std::string Ansi;
  for (std::size_t Position = 0; Position < Value.size();) {
    char32_t CodePoint = 0;
    if (!NextCodePoint(Value, Position, CodePoint)) {
      Problem = "the " + What + " is not UTF-8 text";
      return "";
    }
    if (CodePoint < 0x20 || CodePoint == 0x7F) {
      Problem = "the " + What + " holds a line break or another control character, which would " +
                "break autorun.inf";
      return "";
    }
    unsigned char Byte = Windows1252Byte(CodePoint);
    if (Byte == 0) {
      Problem = "the " + What + " holds a character that autorun.inf, an ANSI (Windows-1252) " +
                "file, cannot hold";
      return "";
    }
    Ansi += static_cast<char>(Byte);
  }
  return Ansi;
}

// The icon as autorun.inf names it: a path from the medium's root with backslashes.
// It must lie on the medium, and a comma would be taken as the start of an icon index.
std::string IconValue(const std::string& MediumFolder, const std::string& Icon,
                      std::string& Problem) {
  if (Icon.empty()) return WindowsLauncher;
  std::string Path;
  for (char Character : Icon) Path += Character == '/' ? '\\' : Character;
  std::size_t First = Path.find_first_not_of('\\');
  Path = First == std::string::npos ? "" : Path.substr(First);
  std::string Ansi = AnsiValue("icon path", Path, Problem);
  if (!Problem.empty()) return "";
  if (Path.empty() || Path.find(',') != std::string::npos ||
      ("\\" + Path + "\\").find("\\..\\") != std::string::npos) {
    Problem = "the icon path " + Icon +
              " must name a file on the medium, from its root, "
              "without a comma or '..'";
    return "";
  }
  struct stat Status;
  std::string OnMedium = ResolveWithoutCase(MediumFolder, Path);
  if (stat(OnMedium.c_str(), &Status) != 0 || !S_ISREG(Status.st_mode)) {
    Problem = "the icon " + Icon + " is not a file on the medium (looked for " + OnMedium + ")";
    return "";
  }
  return Ansi;
}

std::string WindowsFile(const std::string& Label, const std::string& Icon) {
  std::string Text = std::string(WindowsMarker) + " Run it again to change this file.\r\n";
  Text += "[autorun]\r\n";
  Text += "open=" + std::string(WindowsLauncher) + "\r\n";
  Text += "icon=" + Icon + "\r\n";
  if (!Label.empty()) Text += "label=" + Label + "\r\n";
  Text += "action=" + std::string(AutoPlayAction) + "\r\n";
  return Text;
}

std::string LinuxFile() {
  return std::string(LinuxMarker) +
         " Run it again to change this file.\n"
         "# Starts the menu from the root of this medium, wherever it is started from.\n"
         "cd -- \"$(dirname -- \"$0\")\" || exit 1\n"
         "exec ./launcher\n";
}

std::string Join(const std::string& Folder, const std::string& Name) {
  return Folder.empty() || Folder.back() == '/' ? Folder + Name : Folder + "/" + Name;
}

// Whether Path is free to be written: missing, or a file menutool wrote.
bool IsOursOrMissing(const std::string& Path, const std::string& Marker) {
  // Not blocking, so that a named pipe at Path is refused rather than waited on.
  int File = open(Path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (File < 0) return errno == ENOENT;
  std::string Head(Marker.size(), '\0');
  ssize_t Length = read(File, Head.data(), Head.size());
  close(File);
  return Length == static_cast<ssize_t>(Marker.size()) && Head == Marker;
}

bool WriteAll(int File, const std::string& Contents) {
  std::size_t Done = 0;
  while (Done < Contents.size()) {
    ssize_t Written = write(File, Contents.data() + Done, Contents.size() - Done);
    if (Written < 0 && errno == EINTR) continue;
    if (Written <= 0) return false;
    Done += static_cast<std::size_t>(Written);
  }
  return true;
}

// Writes Contents to Path through a new file beside it, renamed over Path once
// complete, so that a failure leaves what was there.
bool ReplaceFile(const std::string& Path, const std::string& Contents, mode_t Mode,
                 std::string& Problem) {
  std::string Temporary = Path + ".menutool-XXXXXX";
  int File = mkstemp(Temporary.data());
  bool Done = File >= 0 && fchmod(File, Mode) == 0 && WriteAll(File, Contents);
  int Error = errno;
  if (File >= 0 && close(File) != 0 && Done) {
    Done = false;
    Error = errno;
  }
  if (Done && rename(Temporary.c_str(), Path.c_str()) == 0) return true;
  if (Done) Error = errno;
  if (File >= 0) unlink(Temporary.c_str());
  Problem = "cannot write " + Path + ": " + std::strerror(Error);
  return false;
}

}  // namespace

bool WriteAutorunFiles(const std::string& MediumFolder, const TAutorunOptions& Options,
                       std::string& Problem) {
  Problem.clear();
  struct stat Status;
  if (stat(MediumFolder.c_str(), &Status) != 0 || !S_ISDIR(Status.st_mode)) {
    Problem = MediumFolder + " is not a folder";
    return false;
  }
  std::string Label = AnsiValue("label", Options.Label, Problem);
  if (!Problem.empty()) return false;
  std::string Icon = IconValue(MediumFolder, Options.Icon, Problem);
  if (!Problem.empty()) return false;

  const std::string WindowsPath = Join(MediumFolder, WindowsFileName);
  const std::string LinuxPath = Join(MediumFolder, LinuxFileName);
  for (const auto& [Path, Marker] :
       {std::pair{WindowsPath, WindowsMarker}, std::pair{LinuxPath, LinuxMarker}}) {
    if (!Options.Force && !IsOursOrMissing(Path, Marker)) {
      Problem = Path + " was not written by menutool; it is kept (--force replaces it)";
      return false;
    }
  }
  return ReplaceFile(WindowsPath, WindowsFile(Label, Icon), 0644, Problem) &&
         ReplaceFile(LinuxPath, LinuxFile(), 0755, Problem);
}
