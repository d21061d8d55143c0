/*
 * Makes new files and folders under random names beside a destination, and renames a finished file
 * over it; when a step fails, what was made is removed. CreateUnique names both files and folders,
 * and WriteFileBeside fills a name from CreateFileBeside that is then handed to MoveOver.
 */
#include "UFileBeside.h"

#include <cstdio>
#include <random>

#include "FileSystem.h"
#include "UFileNames.h"

namespace {

// Tries names of Destination's with a random ending until Create makes one that did not
// exist; any other failure ends the search.
template <typename TCreate>
std::string CreateUnique(const std::string& Destination, TCreate Create, std::string& Problem) {
  const char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device Random;
  for (int Attempt = 0; Attempt < 100; ++Attempt) {
    std::string Name = Destination + ".menutool-";
    // sizeof Letters - 1 is 36 because the closing null is left out, so each of the six characters
    // is one of the 36 shown; Destination "out.iso" gives a name such as
    // "out.iso.menutool-q3k9za".
    for (int Index = 0; Index < 6; ++Index) Name += Letters[Random() % (sizeof Letters - 1)];
    if (Create(Name, Problem)) return Name;
    // A failure while the name is still free, not even taken by a dangling link, is no name clash,
    // so trying another name cannot help.
    if (KindOf(Name) == TPathKind::Missing && !IsLink(Name)) return "";
  }
  return "";
}

}  // namespace

std::string CreateFileBeside(const std::string& Destination, std::string& Problem) {
  return CreateUnique(Destination, CreateNewFile, Problem);
}

std::string WriteFileBeside(const std::string& Destination, const std::string& Contents,
                            unsigned Mode, std::string& Problem) {
  std::string Temporary = CreateFileBeside(Destination, Problem);
  if (Temporary.empty()) return "";
  std::FILE* File = OpenFile(Temporary, "wb");
  bool Done = File && std::fwrite(Contents.data(), 1, Contents.size(), File) == Contents.size();
  // fclose flushes buffered data, so a write can also fail here.
  if (File && std::fclose(File) != 0) Done = false;
  if (Done && SetFileMode(Temporary, Mode, Problem)) return Temporary;
  // When only the mode could not be set, Problem keeps what SetFileMode put there.
  if (!Done) Problem = "the write failed";
  RemoveFile(Temporary);
  return "";
}

bool MoveOver(const std::string& Temporary, const std::string& Destination, std::string& Problem) {
  if (RenameOver(Temporary, Destination, Problem)) return true;
  RemoveFile(Temporary);
  return false;
}

// The folder is made for its owner alone, as it stays until its contents are complete.
std::string CreateFolderBeside(const std::string& Destination, std::string& Problem) {
  const std::string Hidden = JoinPath(ParentOf(Destination), "." + FileNameOf(Destination));
  const std::string Name = CreateUnique(Hidden, MakeFolder, Problem);
  // The folder just made is removed again, so a failure leaves nothing behind.
  if (!Name.empty() && !SetFileMode(Name, 0700, Problem)) {
    RemoveTree(Name);
    return "";
  }
  return Name;
}
