#include <map>
#include <set>

#include "LintChecks.h"
#include "ProgramFiles.h"
#include "UDescriptionRules.h"
#include "ULintWindows.h"
#include "UToolOutput.h"

namespace {

// Why a run entry's program would only be opened with the application for its type,
// and what to do about it.
std::string NoProgramText(const TLintContext& Context, const std::string& Path,
                          const TFileFacts& Facts) {
  if (Facts.IsRegular && !Facts.IsExecutable && IsLinuxProgramHeader(Facts.Header))
    return " begins as a Linux program but has no execute bit, so Linux would only open it "
           "with the application for its type; make it executable: chmod +x " +
           FromMedium(Context, Path);
  return " is no program on either system: it has no Windows program extension and is not an "
         "executable file with a #! line or ELF header, so it would only be opened with the "
         "application for its type (a document wants kind 3)";
}

// The facts of the file at Path, looked up once: a menu often names one program or
// document from many entries, and each look is a round trip to the file system.
const TFileFacts& FactsOnce(std::map<std::string, TFileFacts>& Known, const std::string& Path) {
  auto Found = Known.find(Path);
  if (Found == Known.end()) Found = Known.emplace(Path, FactsOf(Path)).first;
  return Found->second;
}

}  // namespace

void CheckTargets(TLintContext& Context) {
  std::map<std::string, TFileFacts> Known;
  for (std::size_t Index = 0; Index < Context.Info.Menu.Entries.size(); ++Index) {
    const TButtonInfo& Entry = Context.Info.Menu.Entries[Index];
    for (const auto& [Role, Target] : TargetsOf(Entry)) {
      if (!StaysOnMedium(Context, Index, Role, Target)) continue;
      std::string Path = OnMedium(Context, Target);
      const TFileFacts& Facts = FactsOnce(Known, Path);
      const bool IsProgram = Facts.IsExecutable && IsLinuxProgramHeader(Facts.Header);
      if (Target.empty())
        Context.EntryError(Index, "the " + Role + " is missing from the entry");
      else if (!Facts.Exists)
        Context.EntryError(Index, Role + " " + Quoted(Target) +
                                      " is not on the medium (looked for " + Quoted(Path) + ")");
      else if (Facts.IsFolder && Entry.ButtonType != btOpenDocument)
        Context.EntryError(Index, Role + " " + Quoted(Target) + " is a folder, not a program");
      else if (Entry.ButtonType != btOpenDocument && !HasWindowsProgramExtension(Path) &&
               !IsProgram)
        Context.EntryWarning(Index,
                             Role + " " + Quoted(Target) + NoProgramText(Context, Path, Facts));
    }
  }
}

// The Windows programs that the menu runs, each once, as Windows will treat them.
void CheckWindowsPrograms(TLintContext& Context) {
  std::set<std::string> Checked;
  for (std::size_t Index = 0; Index < Context.Info.Menu.Entries.size(); ++Index) {
    const TButtonInfo& Entry = Context.Info.Menu.Entries[Index];
    if (Entry.ButtonType == btOpenDocument) continue;
    for (const auto& [Role, Target] : TargetsOf(Entry)) {
      const std::string Path = OnMedium(Context, Target);
      if (Target.empty() || ClimbsAboveRoot(Target) || !Checked.insert(Path).second) continue;
      const TProgramFinding Finding = CheckWindowsProgram(Path);
      if (!Finding.Text.empty())
        Context.AddOfEntry(Finding.IsError, Index,
                           Role + " " + Quoted(Target) + ": " + Finding.Text);
    }
  }
}
