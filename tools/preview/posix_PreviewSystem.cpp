/*
 * Changes the working folder for the lifetime of a TStartingFolder and changes it back by
 * descriptor, and predicts a shell start by checking that the file exists, is regular and is
 * executable.
 */
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ShellResult.h"
#include "UPreviewSystem.h"

struct TStartingFolder::TPrevious {
  int Folder;
};

TStartingFolder::TStartingFolder(const std::string& Folder) {
  // Kept as an open descriptor, so that the return does not depend on the folder's path; O_CLOEXEC
  // keeps it from child processes.
  const int Here = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (Here < 0) return;
  if (chdir(Folder.c_str()) != 0) {
    close(Here);
    return;
  }
  // Set only when both steps succeed, so the destructor does nothing after a failed change.
  Previous = std::make_unique<TPrevious>(TPrevious{Here});
}

TStartingFolder::~TStartingFolder() {
  if (!Previous) return;
  // Where the folder it came from has gone, the preview stays in the medium's root.
  const bool Returned = fchdir(Previous->Folder) == 0;
  (void)Returned;
  close(Previous->Folder);
}

namespace {

int32_t StatFailure(int Error) {
  if (Error == ENOENT) return ShellFileNotFound;
  if (Error == EACCES) return ShellAccessDenied;
  return ShellPathNotFound;
}

}  // namespace

int32_t WouldExecute(const std::string& FileName) {
  if (FileName.empty()) return ShellFileNotFound;
  struct stat Status;
  if (stat(FileName.c_str(), &Status) != 0) return StatFailure(errno);
  if (!S_ISREG(Status.st_mode) || access(FileName.c_str(), X_OK) != 0) return ShellAccessDenied;
  return ShellStarted;
}
