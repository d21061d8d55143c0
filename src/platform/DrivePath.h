// Where a path taken from the description lies on this machine.
#pragma once

#include <string>

// The path the system opens for DescriptionPath, joined to the drive (volume) from
// which the launcher runs.
std::string JoinPathToDrive(const std::string& DescriptionPath);
