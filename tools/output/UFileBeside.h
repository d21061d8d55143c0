// Writing a file or a folder whole or not at all: the new contents go to a file or
// folder beside the destination, which is renamed over it once complete, so that a
// failure leaves what was there and nobody ever sees half of it.
#pragma once

#include <string>

// Creates a new, empty file of a unique name beside Destination, in the same folder so
// that renaming it over Destination stays within one file system, readable by its owner
// only until the caller says otherwise. Returns its name, or "" with Problem set.
std::string CreateFileBeside(const std::string& Destination, std::string& Problem);

// Creates a file beside Destination as CreateFileBeside does and writes Contents into it
// with permissions Mode, ready for MoveOver. Returns its name, or "" with Problem set
// and nothing left behind.
std::string WriteFileBeside(const std::string& Destination, const std::string& Contents,
                            unsigned Mode, std::string& Problem);

// Renames Temporary, made by CreateFileBeside, over Destination. On failure removes
// Temporary and sets Problem.
bool MoveOver(const std::string& Temporary, const std::string& Destination, std::string& Problem);

// Creates a new, empty folder of a unique name beside Destination, hidden and for its
// owner only, to build what will be renamed to Destination. Returns its name, or ""
// with Problem set.
std::string CreateFolderBeside(const std::string& Destination, std::string& Problem);
