// Files and folders that the system tests make for themselves.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "TestFiles.h"

void WriteFile(const std::string& Path, const std::string& Contents, mode_t Mode = 0644);

// A #! script that starts the report helper with its own arguments.
std::string HelperScript(const std::string& Before = "");

// True when the test process has no child, not even a zombie.
bool HasNoChildren();
