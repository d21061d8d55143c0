/*
 * Turns the findings into a text report or one JSON object. Each format ends with a count of
 * errors and warnings, where a warning is any finding that is not an error.
 */
#include "LintReport.h"

#include <algorithm>

#include "UDescriptionReport.h"

namespace {

// Plural(1, "error") gives "1 error", and Plural(0, "warning") gives "0 warnings".
std::string Plural(std::size_t Count, const std::string& Word) {
  return std::to_string(Count) + " " + Word + (Count == 1 ? "" : "s");
}

std::size_t ErrorCount(const std::vector<TLintFinding>& Findings) {
  return static_cast<std::size_t>(
      std::count_if(Findings.begin(), Findings.end(),
                    [](const TLintFinding& Finding) { return Finding.IsError; }));
}

}  // namespace

std::string TLintFinding::Where() const {
  return Key.empty() ? File : File + ": " + Key;
}

std::string LintText(const std::vector<TLintFinding>& Findings) {
  std::string Text;
  for (const TLintFinding& Finding : Findings)
    Text += Finding.File + (Finding.Line ? ":" + std::to_string(Finding.Line) : "") +
            (Finding.Key.empty() ? "" : ": " + Finding.Key) +
            (Finding.IsError ? ": error: " : ": warning: ") + Finding.Text + "\n";
  std::size_t Errors = ErrorCount(Findings);
  // Warnings are counted as all findings minus the errors, so after MakeWarningsErrors the report
  // shows 0 warnings.
  return Text + Plural(Errors, "error") + ", " + Plural(Findings.size() - Errors, "warning") + "\n";
}

std::string LintJson(const std::vector<TLintFinding>& Findings) {
  std::string Items;
  for (const TLintFinding& Finding : Findings) {
    // A comma goes before every item but the first, so the array has no leading or trailing comma.
    if (!Items.empty()) Items += ",";
    // The key reaches the JSON only inside Where, and Entry is not written.
    Items += "{\"Where\":" + JsonQuoted(Finding.Where()) +
             (Finding.Line ? ",\"Line\":" + std::to_string(Finding.Line) : "") +
             ",\"Severity\":" + JsonQuoted(Finding.IsError ? "error" : "warning") +
             ",\"Text\":" + JsonQuoted(Finding.Text) + "}";
  }
  std::size_t Errors = ErrorCount(Findings);
  return "{\"Errors\":" + std::to_string(Errors) +
         ",\"Warnings\":" + std::to_string(Findings.size() - Errors) + ",\"Findings\":[" + Items +
         "]}\n";
}

void MakeWarningsErrors(std::vector<TLintFinding>& Findings) {
  for (TLintFinding& Finding : Findings) Finding.IsError = true;
}

bool HasErrors(const std::vector<TLintFinding>& Findings) {
  return ErrorCount(Findings) > 0;
}
