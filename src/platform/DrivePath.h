// Where a path taken from the description lies on this machine.
#pragma once

#include <string>

// The path the system opens for DescriptionPath, joined to the drive (volume) that
// holds the running launcher's executable.
std::string JoinToExecutableVolume(const std::string& DescriptionPath);

// The menu description in Folder ("." for the current folder): install.ini, found as
// the file system that the medium was made for would find it.
std::string DescriptionFileIn(const std::string& Folder);
