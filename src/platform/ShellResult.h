// Result codes in the manner of the Windows shell (ShellExecuteA, FindExecutableA): a
// value greater than 32 means the program was started, 32 or less names what went
// wrong. The platform's starting functions produce them and the menu window reads them,
// so they belong to the platform that stands in for that shell.
#pragma once

#include <cstdint>

// The greatest result that names an error; anything above it means started.
constexpr int32_t ShellLastError = 32;
constexpr int32_t ShellStarted = 33;
constexpr int32_t ShellFileNotFound = 2;
constexpr int32_t ShellPathNotFound = 3;
constexpr int32_t ShellAccessDenied = 5;
constexpr int32_t ShellOutOfResources = 8;
constexpr int32_t ShellBadFormat = 11;
constexpr int32_t ShellSharingViolation = 26;
constexpr int32_t ShellNoAssociation = 31;
