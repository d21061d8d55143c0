// Checks a medium folder against the description it holds: what the launcher would
// load from it, and what would go wrong or look wrong when the menu is shown and used.
#pragma once

#include <string>
#include <vector>

#include "LintFinding.h"
#include "UMediumDescription.h"

// Checks MediumFolder against its description and the files in it, taken as the root of
// the medium. The description is install.txt when the folder has one (packed in memory,
// and install.ini beside it reported when stale), else install.ini; either is
// loaded exactly as the launcher loads install.ini. ReadableFile, when set, is taken as
// the folder's install.txt. Findings come in the order of the checks; within a check,
// entries in file order.
std::vector<TLintFinding> LintMedium(const std::string& MediumFolder,
                                     const std::string& ReadableFile = "");
// The same with install.txt's text given in memory (an editor's), under its name.
std::vector<TLintFinding> LintMedium(const std::string& MediumFolder,
                                     const TReadableInMemory& Readable);

// Checks every description in MediumFolder: the default one as LintMedium does, then
// each language's (install.<tag>.txt, else install.<tag>.ini; UMediumDescription.h) with
// the same checks and against the default one: a language's menu that differs from it in
// the number of controls, or in a control's kind (push button or click area, action
// kind), is warned of. Findings name the file they are about. ReadableFolder, when set,
// is where the readable texts are taken from, each language's where it has one there
// (medium lints what it built by the author's texts).
std::vector<TLintFinding> LintAllDescriptions(const std::string& MediumFolder,
                                              const std::string& ReadableFolder = "");
