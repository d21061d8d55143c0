// What lint says of the Windows programs on a medium as today's Windows treats them:
// Smart App Control blocks a program without a signature, and Windows refuses one
// whose signature directory is damaged. Read from each program's own headers
// (UPeFile.h); the signature itself is not verified, which is Windows' work.
#pragma once

#include <string>
#include <vector>

#include "LintFinding.h"

extern const char* const UnsignedProgramText;

// What is wrong with the Windows program at Path, when anything is.
struct TProgramFinding {
  bool IsError = false;
  std::string Text;  // "" when nothing is wrong, or Path is no Windows program by its name
};

// The finding of the file at Path when its name is one of a Windows program that is a
// PE image (.exe, .scr; .com where it is one): a warning when it is unsigned or no
// program at all, an error when its signature directory is damaged.
TProgramFinding CheckWindowsProgram(const std::string& Path);

// The findings of the medium as a whole, beside its descriptions': its launcher.exe
// checked as CheckWindowsProgram does, and a root so full that the launcher is hard to
// find (more than twenty files and folders).
std::vector<TLintFinding> LintMediumRoot(const std::string& MediumFolder);
