// Where a path taken from the description lies on this machine.
#pragma once

#include <string>
#include <vector>

// The path the system opens for DescriptionPath, joined to the drive (volume) that
// holds the running launcher's executable.
std::string JoinToExecutableVolume(const std::string& DescriptionPath);

// The path the system opens for DescriptionPath taken from Folder as the root of the
// medium: its components (separated by backslashes or slashes; leading ones are
// ignored) joined to Folder and found as the file system that the medium was made for
// would find them, without regard to case. DescriptionPath is UTF-8, as the loader
// gives every text. On Linux a component that does not exist as written is replaced by
// the one entry of its folder that matches it without regard to case (ASCII, accented
// Latin, Greek and Cyrillic letters); with several matches or none it is kept as
// written. An empty Folder stands for the current directory and gives a relative
// result.
std::string JoinToFolder(const std::string& Folder, const std::string& DescriptionPath);

// The menu description in Folder ("." for the current folder): install.ini, found as
// JoinToFolder finds it.
std::string DescriptionFileIn(const std::string& Folder);

// The menu description in Folder for a user who reads Languages (tags, the preferred
// first): the one ChooseDescriptionFile picks of Folder's files, else
// DescriptionFileIn's.
std::string DescriptionFileFor(const std::string& Folder,
                               const std::vector<std::string>& Languages);

// The folder that holds the running program's executable.
std::string ExecutableFolder();
