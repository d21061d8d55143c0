// What counts as a program, by its name on Windows and by its first bytes on Linux:
// for starting run entries and for telling an author what would be started.
#pragma once

#include <string>
#include <string_view>

// Whether Windows starts Path as a program by its extension: one the shell runs itself
// (exe, com, bat, cmd) or through the program registered for it (pif, scr, msi).
bool HasWindowsProgramExtension(const std::string& Path);

// Whether the Windows shell runs Path itself by its extension (exe, com, bat, cmd)
// rather than hand it to the program associated with its type.
bool IsRunByWindowsShell(const std::string& Path);

// Whether a file that begins with these bytes is a program to Linux: an ELF header or a
// "#!" line (the file must also be executable).
bool IsLinuxProgramHeader(std::string_view FirstBytes);
