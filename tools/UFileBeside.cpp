/*
 * Creates a temporary file or folder beside a destination path, so that new contents can be
 * written in full and then renamed over the destination. WriteFileBeside or CreateFileBeside comes
 * first, then MoveOver. On failure each returns an empty string or false and puts the errno text
 * into Problem.
 */
#include "UFileBeside.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

std::string CreateFileBeside(const std::string& Destination, std::string& Problem) {
  std::string Name = Destination + ".menutool-XXXXXX";
  // mkstemp swaps the XXXXXX in place for a unique suffix and creates the file exclusively, so the
  // file sits in the destination's own folder.
  const int File = mkstemp(Name.data());
  if (File < 0) {
    Problem = std::strerror(errno);
    return "";
  }
  close(File);
  return Name;
}

namespace {

bool WriteAll(int File, const std::string& Contents) {
  std::size_t Done = 0;
  while (Done < Contents.size()) {
    const ssize_t Written = write(File, Contents.data() + Done, Contents.size() - Done);
    if (Written < 0 && errno == EINTR) continue;
    // A zero-byte write counts as failure, so the loop cannot spin without end.
    if (Written <= 0) return false;
    Done += static_cast<std::size_t>(Written);
  }
  return true;
}

}  // namespace

std::string WriteFileBeside(const std::string& Destination, const std::string& Contents,
                            unsigned Mode, std::string& Problem) {
  std::string Temporary = CreateFileBeside(Destination, Problem);
  if (Temporary.empty()) return "";
  const int File = open(Temporary.c_str(), O_WRONLY | O_CLOEXEC);
  // mkstemp creates the file readable by its owner only, so the requested Mode is set on the open
  // descriptor.
  bool Done = File >= 0 && fchmod(File, static_cast<mode_t>(Mode)) == 0 && WriteAll(File, Contents);
  // A failing close may report a write error, so it also fails the whole step.
  if (File >= 0 && close(File) != 0) Done = false;
  if (Done) return Temporary;
  Problem = std::strerror(errno);
  unlink(Temporary.c_str());
  return "";
}

bool MoveOver(const std::string& Temporary, const std::string& Destination, std::string& Problem) {
  if (std::rename(Temporary.c_str(), Destination.c_str()) == 0) return true;
  Problem = std::strerror(errno);
  unlink(Temporary.c_str());
  return false;
}

std::string CreateFolderBeside(const std::string& Destination, std::string& Problem) {
  const std::filesystem::path Path(Destination);
  std::string Name =
      (Path.parent_path() / ("." + Path.filename().string() + ".menutool-XXXXXX")).string();
  if (mkdtemp(Name.data())) return Name;
  Problem = std::strerror(errno);
  return "";
}
