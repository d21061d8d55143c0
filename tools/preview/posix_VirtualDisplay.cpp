#include "posix_VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

namespace {

// Xvfb may take a while on a loaded machine; it gives up itself when it cannot start.
constexpr auto StartDeadline = std::chrono::seconds(30);

// Reads what Xvfb writes to its -displayfd pipe once it is ready: the display number
// and a newline. "" when the pipe closes first (Xvfb failed) or time runs out.
std::string ReadDisplayNumber(int Pipe) {
  std::string Number;
  const auto Deadline = std::chrono::steady_clock::now() + StartDeadline;
  while (std::chrono::steady_clock::now() < Deadline) {
    pollfd Wait{Pipe, POLLIN, 0};
    if (poll(&Wait, 1, 100) <= 0) continue;
    char Letter = 0;
    if (read(Pipe, &Letter, 1) != 1) break;
    if (Letter == '\n') return Number;
    Number += Letter;
  }
  return "";
}

}  // namespace

TVirtualDisplay::~TVirtualDisplay() {
  Stop();
}

bool TVirtualDisplay::Start(int Width, int Height, std::string& Problem) {
  int Pipe[2];
  if (pipe2(Pipe, O_CLOEXEC) != 0) {
    Problem = "cannot make a pipe for Xvfb";
    return false;
  }
  const std::string Screen = std::to_string(Width) + "x" + std::to_string(Height) + "x24";
  Pid = fork();
  if (Pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);  // the server never outlives the tool
    dup2(Pipe[1], 3);                  // dup2 clears close-on-exec on the copy
    const int Quiet = open("/dev/null", O_WRONLY);
    dup2(Quiet, STDOUT_FILENO);
    dup2(Quiet, STDERR_FILENO);
    // -noreset: the server stays as it is when its last client goes, for the next one.
    execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", Screen.c_str(), "-nolisten", "tcp",
           "-noreset", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(Pipe[1]);
  const std::string Number = Pid > 0 ? ReadDisplayNumber(Pipe[0]) : "";
  close(Pipe[0]);
  if (Number.empty()) {
    Stop();
    Problem = "cannot start a virtual display (is Xvfb installed?)";
    return false;
  }
  DisplayName = ":" + Number;
  return true;
}

void TVirtualDisplay::Stop() {
  if (Pid <= 0) return;
  kill(Pid, SIGTERM);
  waitpid(Pid, nullptr, 0);
  Pid = -1;
}
