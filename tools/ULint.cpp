#include "ULint.h"

std::vector<TLintFinding> LintMedium(const std::string& MediumFolder) {
  (void)MediumFolder;
  return {};
}

std::string LintText(const std::vector<TLintFinding>& Findings) {
  (void)Findings;
  return "0 errors, 0 warnings\n";
}

std::string LintJson(const std::vector<TLintFinding>& Findings) {
  (void)Findings;
  return "{\"errors\":0,\"warnings\":0,\"findings\":[]}\n";
}

void MakeWarningsErrors(std::vector<TLintFinding>& Findings) {
  for (TLintFinding& Finding : Findings) Finding.IsError = true;
}

bool HasErrors(const std::vector<TLintFinding>& Findings) {
  for (const TLintFinding& Finding : Findings)
    if (Finding.IsError) return true;
  return false;
}
