// The Linux side of starting a run entry's target, for callers that need to know
// what StartProgram would do without doing it (menutool's preview).
#pragma once

#include <string>

// Whether StartProgram hands FileName to the program associated with its type instead
// of running it: a regular file that this system would not run (no execute
// permission, or neither an ELF header nor a #! line).
bool OpensAsDocument(const std::string& FileName);
