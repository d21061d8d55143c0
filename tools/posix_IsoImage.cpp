#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "UIsoImage.h"

extern char** environ;

namespace {

std::string ReadText(const std::string& Name) {
  std::ifstream File(Name, std::ios::binary);
  return {std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>()};
}

// Runs Arguments (found on PATH) with standard output and error into LogFile. The
// exit status, or -1 with errno set when it cannot be started.
int RunLogged(std::vector<std::string> Arguments, const std::string& LogFile) {
  std::vector<char*> Argv;
  for (std::string& Argument : Arguments) Argv.push_back(Argument.data());
  Argv.push_back(nullptr);
  posix_spawn_file_actions_t Actions;
  posix_spawn_file_actions_init(&Actions);
  posix_spawn_file_actions_addopen(&Actions, STDOUT_FILENO, LogFile.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  posix_spawn_file_actions_adddup2(&Actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t Child = 0;
  const int Spawned = posix_spawnp(&Child, Argv[0], &Actions, nullptr, Argv.data(), environ);
  posix_spawn_file_actions_destroy(&Actions);
  if (Spawned != 0) {
    errno = Spawned;
    return -1;
  }
  int Status = 0;
  while (waitpid(Child, &Status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(Status) ? WEXITSTATUS(Status) : 128 + WTERMSIG(Status);
}

}  // namespace

// -r: Rock Ridge with the owners made root and every file readable, execute bits
// kept; -J -joliet-long: Joliet names up to 103 characters, as Windows reads them.
bool WriteIsoImage(const std::string& Folder, const std::string& ImageFile,
                   const std::string& VolumeId, std::string& Problem) {
  const std::string LogFile = ImageFile + ".log";
  const int Status = RunLogged({"xorriso", "-as", "mkisofs", "-quiet", "-r", "-J", "-joliet-long",
                                "-V", VolumeId, "-o", ImageFile, Folder},
                               LogFile);
  const std::string Log = ReadText(LogFile);
  unlink(LogFile.c_str());
  if (Status < 0) {
    Problem = "cannot run xorriso (" + std::string(std::strerror(errno)) +
              "); install it, e.g. apt-get install xorriso";
    return false;
  }
  if (Status != 0) {
    Problem = "xorriso failed (exit status " + std::to_string(Status) + ")" +
              (Log.empty() ? "" : ":\n" + Log);
    return false;
  }
  return true;
}
