// The short-lived file that holds the readable text of a description while it is read.
#pragma once

#include <string>

// Creates a new, empty file of a unique name in the system's temporary directory,
// exclusively and readable by its owner only. Returns its path, or an empty text when
// no such file can be made.
std::string CreateScratchFile();

// Removes a file made by CreateScratchFile. Returns false when it cannot be removed.
bool RemoveScratchFile(const std::string& Path);
