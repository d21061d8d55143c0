// Starting the programs that run entries name, as separate processes.
#pragma once

#include <cstdint>
#include <string>

#include "Platform.h"

// Opens FileName as the Windows shell's "open" does: a program is started with no
// arguments in the launcher's current directory; on Linux, a file that is no program
// of this system (without execute permission, or without an ELF header or #! line)
// goes to the program that the desktop associates with its type instead. Nothing is
// waited for. Returns a value greater than 32 when it started, or a shell error code
// (ShellResult.h): ShellNoAssociation for a file that is no program and has no
// associated program.
int32_t StartProgram(const std::string& FileName, TShowCommand Show);

// True when StartProgram would open FileName with the program associated with its
// type rather than run it, for those that must say what a run entry would do without
// doing it. On Linux: a regular file that lacks execute permission, or an ELF header
// or #! line. On Windows: a regular file that is not a program by its extension.
bool OpensWithAssociatedProgram(const std::string& FileName);
