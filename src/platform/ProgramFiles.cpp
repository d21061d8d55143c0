/*
 * Decides whether a path names a program: on Windows by its extension alone, matched without
 * regard to case against a fixed table that also records whether the shell runs it itself, and on
 * Linux by the file's first bytes. Both Windows queries go through the one table lookup, so that
 * table decides them together.
 */
#include "ProgramFiles.h"

#include "UUtilities.h"

namespace {

struct TProgramExtension {
  const char* Extension;
  bool RunByShell;  // else the program registered for the type runs it
};

const TProgramExtension WindowsProgramExtensions[] = {
    {"exe", true},  {"com", true},  {"bat", true},  {"cmd", true},
    {"pif", false}, {"scr", false}, {"msi", false},
};

// Path's extension in lower case, "" when its last part has none.
std::string ExtensionOf(const std::string& Path) {
  // Separators are searched too, so a dot in a folder name is ignored: for "tools.d/run" the last
  // match is '/', which gives no extension.
  const std::size_t Dot = Path.find_last_of("./\\");
  if (Dot == std::string::npos || Path[Dot] != '.') return "";
  return AsciiLowerCase(Path.substr(Dot + 1));
}

const TProgramExtension* FindProgramExtension(const std::string& Path) {
  const std::string Extension = ExtensionOf(Path);
  for (const TProgramExtension& Known : WindowsProgramExtensions)
    if (Extension == Known.Extension) return &Known;
  return nullptr;
}

}  // namespace

bool HasWindowsProgramExtension(const std::string& Path) {
  return FindProgramExtension(Path) != nullptr;
}

bool IsRunByWindowsShell(const std::string& Path) {
  const TProgramExtension* Known = FindProgramExtension(Path);
  return Known && Known->RunByShell;
}

bool IsLinuxProgramHeader(std::string_view FirstBytes) {
  return FirstBytes.substr(0, 2) == "#!" || FirstBytes.substr(0, 4) == std::string_view(
                                                                           "\x7f"
                                                                           "ELF");
}
