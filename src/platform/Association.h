// The program that the desktop associates with a document's type.
#pragma once

#include <cstdint>
#include <string>

#include "Platform.h"

// Asks the desktop (GIO on Linux, the shell's FindExecutableA on Windows) for the
// program associated with Document's type and stores in Program what
// StartAssociatedProgram needs to start it. A result of 32 or less means none was
// found (ShellNoAssociation) or Document cannot be read (ShellFileNotFound, ...).
int32_t QueryDesktopAssociation(const std::string& Document, std::string& Program);

// Starts Program, as found by QueryDesktopAssociation, with Document as its one
// argument. A result greater than 32 is success.
int32_t StartAssociatedProgram(const std::string& Program, const std::string& Document,
                               TShowCommand Show);
