// The Linux rule by which StartProgram tells a program from a file that it opens,
// for those that must say what a run entry would do without doing it.
#pragma once

#include <string>

// True when FileName is a regular file that this system would not run (it lacks
// execute permission, or an ELF header or #! line), so that StartProgram opens it with
// the program associated with its type.
bool OpensWithAssociatedProgram(const std::string& FileName);
