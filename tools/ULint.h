// Checks a medium folder against the description it holds: what the launcher would
// load from it, and what would go wrong or look wrong when the menu is shown and used.
#pragma once

#include <string>
#include <vector>

// One thing found. Where names the place: "install.ini", "install.ini: Button3" (the
// number as written in the file) or "install.ini: [MainForm]".
struct TLintFinding {
  std::string Where;
  bool IsError = false;
  std::string Text;
};

// Loads MediumFolder/install.ini exactly as the launcher does and checks it against the
// files of MediumFolder, taken as the root of the medium. Findings come in the order of
// the checks; within a check, entries in file order.
std::vector<TLintFinding> LintMedium(const std::string& MediumFolder);

// One line per finding, "install.ini: Button3: error: text", then a count.
std::string LintText(const std::vector<TLintFinding>& Findings);
// The findings as one JSON object:
// {"Errors":N,"Warnings":N,"Findings":[{"Where":...,"Severity":"error"|"warning","Text":...}]}.
std::string LintJson(const std::vector<TLintFinding>& Findings);
// Every warning made an error, for --strict.
void MakeWarningsErrors(std::vector<TLintFinding>& Findings);
bool HasErrors(const std::vector<TLintFinding>& Findings);
