// The family of Windows the launcher runs on, and programs of none.
#pragma once

#include <cstdint>
#include <string>

// Reads the system's platform identifier (PlatformIdWin32NT, PlatformIdWin32Windows).
// False when the system cannot tell.
bool ReadPlatformId(uint32_t& PlatformId);

// True when FileName is a program of this system that belongs to no family of Windows:
// on Linux a regular file with execute permission that begins with an ELF header or a
// #! line (as StartProgram runs it itself). Every program on Windows is of its one
// family, which ReadPlatformId tells: false there.
bool IsNativeProgram(const std::string& FileName);
