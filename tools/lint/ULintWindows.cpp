#include "ULintWindows.h"

#include <cstdio>

#include "DrivePath.h"
#include "FileSystem.h"
#include "UFileNames.h"
#include "UPeFile.h"

const char* const UnsignedProgramText =
    "Windows' Smart App Control blocks unsigned programs; sign it with menutool sign";

namespace {

const char* const WindowsLauncherName = "launcher.exe";
// Where autorun is off, the user opens the medium in Explorer or a Linux file manager
// and looks for launcher.exe (or launcher) among everything in its root. At their
// default sizes those windows show about twenty entries before one has to scroll, so a
// root of more leaves the launcher out of sight among other names.
constexpr std::size_t MaxRootEntries = 20;

std::string LowerExtension(const std::string& Path) {
  const std::size_t Dot = Path.find_last_of("./\\");
  if (Dot == std::string::npos || Path[Dot] != '.') return "";
  std::string Extension = Path.substr(Dot + 1);
  for (char& Character : Extension)
    if (Character >= 'A' && Character <= 'Z') Character = static_cast<char>(Character - 'A' + 'a');
  return Extension;
}

bool BeginsWithMz(const std::string& Path) {
  std::FILE* File = OpenFile(Path, "rb");
  if (!File) return false;
  char Head[2] = {};
  const bool Mz = std::fread(Head, 1, 2, File) == 2 && Head[0] == 'M' && Head[1] == 'Z';
  std::fclose(File);
  return Mz;
}

// A .com file is a PE image only when Windows finds the MZ header in it; otherwise it
// is an MS-DOS program, which has no signature to read.
bool IsPeProgramName(const std::string& Path) {
  const std::string Extension = LowerExtension(Path);
  return Extension == "exe" || Extension == "scr" || (Extension == "com" && BeginsWithMz(Path));
}

}  // namespace

TProgramFinding CheckWindowsProgram(const std::string& Path) {
  if (KindOf(Path) != TPathKind::File || !IsPeProgramName(Path)) return {};
  const TPeImage Image = ReadPeFile(Path);
  if (!Image.IsProgram())
    return {false, "is not a Windows program (" + Image.Problem + "): Windows cannot start it"};
  if (Image.Signing == TPeSigning::Damaged)
    return {true, Image.Problem + ": Windows refuses a program whose signature is damaged; " +
                      "sign it again with menutool sign"};
  if (Image.Signing == TPeSigning::Unsigned) return {false, UnsignedProgramText};
  return {};
}

std::vector<TLintFinding> LintMediumRoot(const std::string& MediumFolder) {
  std::vector<TLintFinding> Findings;
  std::vector<std::string> Names;
  std::string Unread;
  if (ListFolder(MediumFolder, Names, Unread) && Names.size() > MaxRootEntries)
    Findings.push_back(
        {MediumFolder, 0, "", false,
         "the medium's root holds " + std::to_string(Names.size()) +
             " files and folders: where the medium does not start by itself, the user looks "
             "for the launcher among them; keep the root to " +
             std::to_string(MaxRootEntries) + " or fewer by moving the rest into folders",
         std::nullopt});
  const TProgramFinding Launcher =
      CheckWindowsProgram(JoinToFolder(MediumFolder, WindowsLauncherName));
  if (!Launcher.Text.empty())
    Findings.push_back({WindowsLauncherName, 0, "", Launcher.IsError, Launcher.Text, std::nullopt});
  return Findings;
}
