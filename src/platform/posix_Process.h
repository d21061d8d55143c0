// What the Linux backend's association needs of its process starting.
#pragma once

#include <cstdint>
#include <string>

// Starts Program with Argument as its one argument, not waited for, as StartProgram
// starts a program with none. Returns a value greater than 32 when it started.
int32_t StartDetachedProgram(const std::string& Program, const std::string& Argument);
