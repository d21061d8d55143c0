/*
 * Stands in for the launcher's platform when previewing a medium. Paths from the description are
 * resolved inside the medium folder without regard to case, and programs are run by the system
 * platform from MakeSystemPlatform. TSimulatingPlatform starts nothing: ExecuteProgram makes the
 * checks in WouldStart and reports through Tell only when they pass. ExecuteWith always reports
 * and answers ShellStarted.
 */
#include "UPreviewPlatform.h"

#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <utility>

#include "ShellResult.h"
#include "posix_DrivePath.h"

TMediumPlatform::TMediumPlatform(std::string MediumFolder)
    : MediumFolder(std::move(MediumFolder)), System(MakeSystemPlatform()) {}

std::string TMediumPlatform::JoinToDrive(const std::string& DescriptionPath) {
  // A path as written in the description, matched against MediumFolder's files without regard to
  // case.
  return ResolveWithoutCase(MediumFolder, DescriptionPath);
}

int32_t TMediumPlatform::ExecuteProgram(const std::string& FileName, TShowCommand Show) {
  return System->ExecuteProgram(FileName, Show);
}

int32_t TMediumPlatform::FindExecutable(const std::string& Document, std::string& Program) {
  return System->FindExecutable(Document, Program);
}

int32_t TMediumPlatform::ExecuteWith(const std::string& Program, const std::string& Document,
                                     TShowCommand Show) {
  return System->ExecuteWith(Program, Document, Show);
}

bool TMediumPlatform::GetPlatformId(uint32_t& PlatformId) {
  return System->GetPlatformId(PlatformId);
}

TSimulatingPlatform::TSimulatingPlatform(std::string MediumFolder, TTell Tell)
    : TMediumPlatform(std::move(MediumFolder)), Tell(std::move(Tell)) {}

int32_t TSimulatingPlatform::ExecuteProgram(const std::string& FileName, TShowCommand) {
  const int32_t Result = WouldStart(FileName);
  // Failures are returned without being reported.
  if (Result == ShellStarted) Tell("Would run " + FileName);
  return Result;
}

int32_t TSimulatingPlatform::ExecuteWith(const std::string& Program, const std::string& Document,
                                         TShowCommand) {
  // Neither Program nor Document is checked.
  Tell("Would open " + Document + " with " + Program);
  return ShellStarted;
}

namespace {

int32_t StatFailure(int Error) {
  // Any errno other than ENOENT or EACCES is reported as path not found.
  if (Error == ENOENT) return ShellFileNotFound;
  if (Error == EACCES) return ShellAccessDenied;
  return ShellPathNotFound;
}

// The system runs a file that begins with an ELF header or a "#!" line.
bool HasProgramHeader(const std::string& FileName) {
  std::FILE* File = std::fopen(FileName.c_str(), "rb");
  if (!File) return false;
  char Start[4] = {};
  // "#!" needs two bytes and the ELF magic all four; a file with fewer than two bytes, or one that
  // cannot be opened, has no header.
  const std::size_t Read = std::fread(Start, 1, sizeof Start, File);
  std::fclose(File);
  return (Read >= 2 && Start[0] == '#' && Start[1] == '!') || (Read == 4 && std::memcmp(Start,
                                                                                        "\x7f"
                                                                                        "ELF",
                                                                                        4) == 0);
}

}  // namespace

// The checks the system makes before it runs a program, in the order it makes them.
int32_t TSimulatingPlatform::WouldStart(const std::string& FileName) {
  if (FileName.empty()) return ShellFileNotFound;
  struct stat Status;
  if (stat(FileName.c_str(), &Status) != 0) return StatFailure(errno);
  // A folder is refused before the execute test, since folders usually carry the execute bit; a
  // file without execute permission reports access denied even when it has no header.
  if (S_ISDIR(Status.st_mode)) return ShellBadFormat;
  if (access(FileName.c_str(), X_OK) != 0) return ShellAccessDenied;
  if (!HasProgramHeader(FileName)) return ShellBadFormat;
  return ShellStarted;
}
