#include "posix_Process.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstring>

#include "Association.h"
#include "Process.h"
#include "ProgramFiles.h"
#include "ShellResult.h"

namespace {

int32_t ShellResultOf(int Error) {
  switch (Error) {
    case ENOENT:
      return ShellFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return ShellPathNotFound;
    case ENOEXEC:
    case ELIBBAD:
    case EISDIR:
    case EINVAL:
      return ShellBadFormat;
    case ETXTBSY:
      return ShellSharingViolation;
    case ENOMEM:
    case EAGAIN:
    case EMFILE:
    case ENFILE:
    case E2BIG:
      return ShellOutOfResources;
    default:
      return ShellAccessDenied;
  }
}

[[noreturn]] void ReportAndExit(int ReportPipe, int Error) {
  ssize_t Written = write(ReportPipe, &Error, sizeof Error);
  (void)Written;
  _exit(127);
}

// The started program must not hold the launcher's display connection or files, so
// every descriptor above 2 closes on exec; ReportPipe among them, which must stay
// open until then. Kernels before 5.11 know no close_range with this flag: then each
// descriptor below Limit is marked one by one.
void CloseDescriptorsOnExec(int Limit) {
  if (close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0) return;
  for (int Descriptor = 3; Descriptor < Limit; ++Descriptor) {
    fcntl(Descriptor, F_SETFD, FD_CLOEXEC);
  }
}

// The number above every descriptor the process may hold, read before forking
// because getrlimit is not among the calls allowed in a forked child. Linux caps the
// limit at fs.nr_open, 1048576 unless raised.
int DescriptorLimit() {
  rlimit Limit{};
  if (getrlimit(RLIMIT_NOFILE, &Limit) != 0 || Limit.rlim_cur > static_cast<rlim_t>(INT_MAX)) {
    return 1 << 20;
  }
  return static_cast<int>(Limit.rlim_cur);
}

// Runs in the forked child, where only async-signal-safe calls are allowed. The
// grandchild runs the program; the child ends at once, so the program is never our
// child and leaves no zombie. An exec failure is written to ReportPipe, which closes
// by itself when the exec succeeds.
[[noreturn]] void RunDetached(char* const Arguments[], int ReportPipe, int DescriptorLimit) {
  pid_t Grandchild = fork();
  if (Grandchild < 0) ReportAndExit(ReportPipe, errno);
  if (Grandchild > 0) _exit(0);
  CloseDescriptorsOnExec(DescriptorLimit);
  execve(Arguments[0], Arguments, environ);
  ReportAndExit(ReportPipe, errno);
}

void WaitForExit(pid_t Child) {
  while (waitpid(Child, nullptr, 0) < 0 && errno == EINTR) {
  }
}

// The error the children reported, or 0 when the pipe closed without one.
int ReadReportedError(int ReportPipe) {
  int Error = 0;
  ssize_t Length;
  do {
    Length = read(ReportPipe, &Error, sizeof Error);
  } while (Length < 0 && errno == EINTR);
  return Length == sizeof Error ? Error : 0;
}

// Starts Arguments[0] with the rest as its arguments, not waited for.
int32_t StartDetached(char* const Arguments[]) {
  int Limit = DescriptorLimit();
  int ReportPipe[2];
  if (pipe2(ReportPipe, O_CLOEXEC) != 0) return ShellResultOf(errno);
  pid_t Child = fork();
  if (Child == 0) {
    close(ReportPipe[0]);
    RunDetached(Arguments, ReportPipe[1], Limit);
  }
  int ForkError = errno;
  close(ReportPipe[1]);
  if (Child < 0) {
    close(ReportPipe[0]);
    return ShellResultOf(ForkError);
  }
  WaitForExit(Child);
  int Error = ReadReportedError(ReportPipe[0]);
  close(ReportPipe[0]);
  return Error == 0 ? ShellStarted : ShellResultOf(Error);
}

// Starts the executable FileName with no arguments; Show is not used, since Linux has
// no way to ask a started program to show its window maximised or normal.
int32_t StartExecutable(const std::string& FileName) {
  if (FileName.empty()) return ShellFileNotFound;
  std::string Program = FileName;
  char* const Arguments[] = {Program.data(), nullptr};
  return StartDetached(Arguments);
}

bool IsRegularFile(const std::string& FileName) {
  struct stat Status;
  return stat(FileName.c_str(), &Status) == 0 && S_ISREG(Status.st_mode);
}

// Whether the file begins as a program of this system does: an ELF header or a #!
// line. One that cannot be read is left to exec to judge, as a program always was.
bool HasProgramHeader(const std::string& FileName) {
  int File = open(FileName.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (File < 0) return true;
  char Header[4] = {};
  ssize_t Length;
  do {
    Length = read(File, Header, sizeof Header);
  } while (Length < 0 && errno == EINTR);
  close(File);
  if (Length < 0) return true;
  return IsLinuxProgramHeader(std::string_view(Header, static_cast<std::size_t>(Length)));
}

int32_t OpenWithAssociatedProgram(const std::string& FileName, TShowCommand Show) {
  std::string Program;
  const int32_t Found = QueryDesktopAssociation(FileName, Program);
  if (Found <= ShellLastError) return Found;
  return StartAssociatedProgram(Program, FileName, Show);
}

}  // namespace

int32_t StartDetachedProgram(const std::string& Program, const std::string& Argument) {
  std::string ProgramText = Program;
  std::string ArgumentText = Argument;
  char* const Arguments[] = {ProgramText.data(), ArgumentText.data(), nullptr};
  return StartDetached(Arguments);
}

bool OpensWithAssociatedProgram(const std::string& FileName) {
  if (!IsRegularFile(FileName)) return false;
  return access(FileName.c_str(), X_OK) != 0 || !HasProgramHeader(FileName);
}

// As the Windows shell's "open": a program of this system is started, and any other
// file goes to the program that the desktop associates with its type, such as Wine
// for a Windows program. What is neither a file nor there is left to exec, whose
// error tells what is wrong.
int32_t StartProgram(const std::string& FileName, TShowCommand Show) {
  if (OpensWithAssociatedProgram(FileName)) return OpenWithAssociatedProgram(FileName, Show);
  return StartExecutable(FileName);
}
