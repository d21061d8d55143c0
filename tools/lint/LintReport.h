// Lint's findings as an author reads them: text, one line each, or one JSON object.
#pragma once

#include <string>
#include <vector>

#include "LintFinding.h"

// One line per finding, "install.txt:12: Button3: error: text" (without ":12" where
// the line is not known), then a count.
std::string LintText(const std::vector<TLintFinding>& Findings);
// The findings as one JSON object:
// {"Errors":N,"Warnings":N,"Findings":[{"Where":...,"Line":N,"Severity":"error"|"warning",
// "Text":...}]}, where Where is as TLintFinding::Where gives it and Line is there only
// where known.
std::string LintJson(const std::vector<TLintFinding>& Findings);
// Every warning made an error, for --strict.
void MakeWarningsErrors(std::vector<TLintFinding>& Findings);
bool HasErrors(const std::vector<TLintFinding>& Findings);
