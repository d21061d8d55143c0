// File names are UTF-8 on every system. On Windows the C library's narrow functions
// read a name in the ANSI code page, so these go through the wide ones there.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// std::fopen with Name in UTF-8.
std::FILE* OpenFile(const std::string& Name, const char* Mode);

// True when Name is a regular file (not a folder, FIFO or device); Size gets its size.
bool RegularFileSize(const std::string& Name, uint64_t& Size);
