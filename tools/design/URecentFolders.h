// The menu folders the designer opened last, newest first, kept between runs in a
// small file of the author's settings. No toolkit.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

inline constexpr std::size_t MaxRecentFolders = 8;

// Linux: $XDG_CONFIG_HOME/install-launcher/recent-folders, else the same under
// ~/.config; Windows: install-launcher\recent-folders in %APPDATA%. "" where none is set
// to a path from the root. posix_RecentFoldersFile.cpp, win32_RecentFoldersFile.cpp.
std::string RecentFoldersFile();

// Whether Path starts from the root of the file system (Windows: of a drive).
bool FromRoot(const std::string& Path);

// The folders listed in File; none where it is missing or damaged (not a text of
// paths from the root, one a line), so that a bad file costs the list, never the run.
std::vector<std::string> ReadRecentFolders(const std::string& File);

// Folder first, and once; then the others, at most MaxRecentFolders in all. A folder
// whose name has a line break cannot be listed and leaves Folders as they are.
std::vector<std::string> WithRecentFolder(std::vector<std::string> Folders,
                                          const std::string& Folder);

// Writes Folders to File whole or not at all, readable by its owner only, making
// the folders above it where they are missing.
bool WriteRecentFolders(const std::string& File, const std::vector<std::string>& Folders,
                        std::string& Problem);
