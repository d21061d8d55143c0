#include "UAutorun.h"

#include <cstdio>
#include <vector>

#include "CodePage.h"
#include "DrivePath.h"
#include "FileSystem.h"
#include "UFileBeside.h"
#include "UFileNames.h"
#include "UUtf8Text.h"

// A file is taken as menutool's own when it begins with the marker line that menutool
// writes; anything else at that name belongs to the author and is kept unless forced.

namespace {

const char* const WindowsFileName = "autorun.inf";
const char* const LinuxFileName = "autorun";
const char* const WindowsLauncher = "launcher.exe";
const char* const WindowsMarker = "; Written by menutool autorun.";
const char* const LinuxMarker = "#!/bin/sh\n# Written by menutool autorun.";
const char* const AutoPlayAction = "Open the installation menu";
// Explorer's context menu of the drive gets this verb, its default (a double click on
// the drive), where autorun itself is off, as it is for USB sticks and often discs.
const char* const MenuVerb = "menu";
const char* const MenuVerbLabel = "Open the installation &menu";

// Whether UTF-8 Text holds a control character, C0 (and DEL) or C1 (U+0080 to
// U+009F, which UTF-8 writes as C2 80 to C2 9F).
bool HasControlCharacter(const std::string& Text) {
  for (std::size_t Index = 0; Index < Text.size(); ++Index) {
    const auto Byte = static_cast<unsigned char>(Text[Index]);
    const bool C1 = Byte == 0xC2 && Index + 1 < Text.size() &&
                    static_cast<unsigned char>(Text[Index + 1]) >= 0x80 &&
                    static_cast<unsigned char>(Text[Index + 1]) <= 0x9F;
    if (Byte < 0x20 || Byte == 0x7F || C1) return true;
  }
  return false;
}

// Converts a value given on the command line (UTF-8) to the ANSI text of autorun.inf.
// Returns "" and sets Problem when it would break the file or cannot be written there.
std::string AnsiValue(const std::string& What, const std::string& Value, std::string& Problem) {
  std::string Ansi;
  if (!IsValidUtf8(Value))
    Problem = "the " + What + " is not UTF-8 text";
  else if (HasControlCharacter(Value))
    Problem = "the " + What + " holds a line break or another control character, which would " +
              "break autorun.inf";
  else if (!Utf8ToCodePage(Value, CodePageWestern, Ansi))
    Problem = "the " + What + " holds a character that autorun.inf, an ANSI (Windows-1252) " +
              "file, cannot hold";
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
  std::string OnMedium = JoinToFolder(MediumFolder, Path);
  if (KindOf(OnMedium) != TPathKind::File) {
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
  Text += "shell=" + std::string(MenuVerb) + "\r\n";
  Text += "shell\\" + std::string(MenuVerb) + "=" + MenuVerbLabel + "\r\n";
  Text += "shell\\" + std::string(MenuVerb) + "\\command=" + WindowsLauncher + "\r\n";
  return Text;
}

std::string LinuxFile() {
  return std::string(LinuxMarker) +
         " Run it again to change this file.\n"
         "# Starts the menu from the root of this medium, wherever it is started from.\n"
         "cd -- \"$(dirname -- \"$0\")\" || exit 1\n"
         "exec ./launcher\n";
}

// Whether Path is free to be written: missing, or a file menutool wrote. A link or a
// named pipe is neither, and is not opened, so that nothing waits on a pipe.
bool IsOursOrMissing(const std::string& Path, const std::string& Marker) {
  if (IsLink(Path)) return false;
  const TPathKind Kind = KindOf(Path);
  if (Kind != TPathKind::File) return Kind == TPathKind::Missing;
  std::FILE* File = OpenFile(Path, "rb");
  if (!File) return false;
  std::string Head(Marker.size(), '\0');
  const std::size_t Length = std::fread(Head.data(), 1, Head.size(), File);
  std::fclose(File);
  return Length == Marker.size() && Head == Marker;
}

// Writes Contents to Path through a new file beside it, renamed over Path once
// complete, so that a failure leaves what was there.
bool ReplaceFile(const std::string& Path, const std::string& Contents, unsigned Mode,
                 std::string& Problem) {
  std::string Temporary = WriteFileBeside(Path, Contents, Mode, Problem);
  if (Temporary.empty()) {
    Problem = "cannot write " + Path + ": " + Problem;
    return false;
  }
  if (MoveOver(Temporary, Path, Problem)) return true;
  Problem = "cannot write " + Path + ": " + Problem;
  return false;
}

}  // namespace

bool WriteAutorunFiles(const std::string& MediumFolder, const TAutorunOptions& Options,
                       std::string& Problem) {
  Problem.clear();
  if (KindOf(MediumFolder) != TPathKind::Folder) {
    Problem = MediumFolder + " is not a folder";
    return false;
  }
  std::string Label = AnsiValue("label", Options.Label, Problem);
  if (!Problem.empty()) return false;
  std::string Icon = IconValue(MediumFolder, Options.Icon, Problem);
  if (!Problem.empty()) return false;

  const std::string WindowsPath = JoinPath(MediumFolder, WindowsFileName);
  const std::string LinuxPath = JoinPath(MediumFolder, LinuxFileName);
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
