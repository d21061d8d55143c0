/*
 * Reads, updates and writes the recent-folders list: a heading line, then one path per line.
 * Reading drops the whole list on any sign of damage. Updating puts a folder first and trims the
 * list to MaxRecentFolders. Writing goes to a temporary file beside the target, which is then
 * moved over it.
 */
#include "URecentFolders.h"

#include <algorithm>
#include <cstdint>

#include "FileSystem.h"
#include "UErrorCode.h"
#include "UFileBeside.h"
#include "UUtilities.h"

namespace {

// Reading skips lines that start with '#', so this heading never reads back as a folder.
const char* const Heading = "# menutool design: the menu folders opened last, newest first\n";
// Far more than MaxRecentFolders long paths: a larger file is no list of ours.
constexpr std::size_t LargestFile = 64 * 1024;

// The folder Path, and those above it, made where missing.
bool MakeFolders(const std::string& Path, std::string& Problem) {
  if (Path.empty() || KindOf(Path) == TPathKind::Folder) return true;
  const std::string Parent = ParentOf(Path);
  // The Parent != Path test stops the recursion at the root, where ParentOf gives its own input
  // back.
  if (Parent != Path && !MakeFolders(Parent, Problem)) return false;
  return MakeFolder(Path, Problem);
}

}  // namespace

std::vector<std::string> ReadRecentFolders(const std::string& File) {
  std::vector<uint8_t> Bytes;
  if (KindOf(File) != TPathKind::File || ReadWholeFile(File, Bytes) != ecOk ||
      Bytes.size() > LargestFile)
    return {};
  const std::string Text(Bytes.begin(), Bytes.end());
  // A NUL byte means the file is not text.
  if (Text.find('\0') != std::string::npos) return {};
  std::vector<std::string> Folders;
  std::size_t Start = 0;
  while (Start < Text.size()) {
    std::size_t End = Text.find('\n', Start);
    if (End == std::string::npos) End = Text.size();
    const std::string Line = Text.substr(Start, End - Start);
    Start = End + 1;
    if (Line.empty() || Line[0] == '#') continue;
    // A single relative line counts the whole file as damaged, so the folders already read are
    // dropped too.
    if (!FromRoot(Line)) return {};
    if (std::find(Folders.begin(), Folders.end(), Line) == Folders.end()) Folders.push_back(Line);
  }
  if (Folders.size() > MaxRecentFolders) Folders.resize(MaxRecentFolders);
  return Folders;
}

std::vector<std::string> WithRecentFolder(std::vector<std::string> Folders,
                                          const std::string& Folder) {
  // A line break would split the path into two lines when written.
  if (!FromRoot(Folder) || Folder.find_first_of("\r\n") != std::string::npos) return Folders;
  // Removing before inserting keeps Folder listed once: [A, B, C] with B gives [B, A, C].
  Folders.erase(std::remove(Folders.begin(), Folders.end(), Folder), Folders.end());
  Folders.insert(Folders.begin(), Folder);
  if (Folders.size() > MaxRecentFolders) Folders.resize(MaxRecentFolders);
  return Folders;
}

bool WriteRecentFolders(const std::string& File, const std::vector<std::string>& Folders,
                        std::string& Problem) {
  std::string Text = Heading;
  for (const std::string& Folder : Folders) Text += Folder + "\n";
  if (!MakeFolders(ParentOf(File), Problem)) return false;
  const std::string Temporary = WriteFileBeside(File, Text, 0600, Problem);
  // An empty name means the temporary file was not written, so File is left untouched.
  return !Temporary.empty() && MoveOver(Temporary, File, Problem);
}
