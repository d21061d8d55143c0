// Files and folders by UTF-8 names on every system: what a path is, listing, making,
// copying, renaming and removing, and where a path leads. On Windows these go through
// the wide functions, so that any name works; std::filesystem would do the same at the
// cost of most of a Windows program's size. A Problem is the system's own words.
#pragma once

#include <string>
#include <vector>

enum class TPathKind { Missing, File, Folder, Other };

// What Path names, links followed; Other is a device, a pipe or the like.
TPathKind KindOf(const std::string& Path);
// Whether Path itself is a symbolic link (on Windows: any reparse point).
bool IsLink(const std::string& Path);
// Whether Path is a file with an execute bit set. Windows keeps no execute bit: every
// file there counts as executable.
bool IsExecutable(const std::string& Path);
// Sets Path's permissions to Mode (such as 0755) where the system has them; does
// nothing on Windows.
bool SetFileMode(const std::string& Path, unsigned Mode, std::string& Problem);
// The permissions for a file written over Path: those Path has, else those a new file
// gets (0666 less the process's umask); 0 on Windows, which keeps none.
unsigned ModeForReplacing(const std::string& Path);

// The names in Folder, without "." and "..", in no particular order.
bool ListFolder(const std::string& Folder, std::vector<std::string>& Names, std::string& Problem);
// Creates the folder Path; fails when anything is at Path already.
bool MakeFolder(const std::string& Path, std::string& Problem);
// Creates the empty file Path, readable by its owner only; fails when anything is at
// Path already.
bool CreateNewFile(const std::string& Path, std::string& Problem);
// Copies the file From to the new file To (its permissions too, where the system has
// them); fails when anything is at To already.
bool CopyFileTo(const std::string& From, const std::string& To, std::string& Problem);
// Renames From to To, replacing a file or an empty folder at To.
bool RenameOver(const std::string& From, const std::string& To, std::string& Problem);
bool RemoveFile(const std::string& Path);
// Removes Path and, when it is a folder, everything in it; a link is removed, never
// followed.
void RemoveTree(const std::string& Path);

// Path from the current folder's root, with "." and ".." taken out as written.
std::string AbsolutePath(const std::string& Path);
// Path with every link resolved; false when it does not exist.
bool CanonicalPath(const std::string& Path, std::string& Canonical);
// Whether both paths lead to one existing file or folder.
bool SameFile(const std::string& First, const std::string& Second);

// Path texts, with the system's separators: "/", and on Windows "\" as well, which
// is the one it writes.
bool IsPathSeparator(char Character);
extern const char PathSeparator;
// Name appended to Folder with one separator between them.
std::string JoinPath(const std::string& Folder, const std::string& Name);
// The last part of Path ("" when it ends with a separator) and the part before it.
std::string FileNameOf(const std::string& Path);
// The last part of Path as its folder holds it: on Windows, which finds a name
// without regard to case, in the case it was written in; FileNameOf where that is
// not known.
std::string StoredNameOf(const std::string& Path);
std::string ParentOf(const std::string& Path);
