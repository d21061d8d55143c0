// Starting programs as separate processes.
#pragma once

#include <cstdint>
#include <string>

#include "Platform.h"

// Starts FileName with no arguments in the launcher's current directory and does not
// wait for it. Returns a value greater than 32 when it started, or a shell error code
// (ShellResult.h) when it could not be started.
int32_t StartProgram(const std::string& FileName, TShowCommand Show);
