/*
 * Runs a private Xvfb as a child process and learns its display number through a pipe. The
 * constructor forks, the child runs Xvfb with `-displayfd 3`, and the parent reads the number with
 * ReadDisplayNumber, bounded by StartDeadline. Stop kills and reaps the child, and both the
 * destructor and a failed start call it.
 */
#include "Xvfb.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace {

constexpr auto StartDeadline = std::chrono::seconds(10);

// Reads what Xvfb writes to its -displayfd pipe: the display number and a newline.
std::string ReadDisplayNumber(int Pipe) {
  std::string Number;
  const auto Deadline = std::chrono::steady_clock::now() + StartDeadline;
  while (std::chrono::steady_clock::now() < Deadline) {
    pollfd Wait{Pipe, POLLIN, 0};
    // The 100 ms poll timeout lets the deadline be rechecked even while Xvfb writes nothing.
    if (poll(&Wait, 1, 100) <= 0) continue;
    char Letter = 0;
    // Zero bytes means the child closed the pipe (Xvfb ended or exec failed), so this gives "".
    if (read(Pipe, &Letter, 1) != 1) break;
    if (Letter == '\n') return Number;
    Number += Letter;
  }
  return "";
}

}  // namespace

TXvfb::TXvfb(int ScreenWidth, int ScreenHeight) {
  int Pipe[2];
  if (pipe2(Pipe, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe for Xvfb");
  const std::string Screen =
      std::to_string(ScreenWidth) + "x" + std::to_string(ScreenHeight) + "x24";
  Pid = fork();
  if (Pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);  // a test that crashes takes its server along
    dup2(Pipe[1], 3);                  // dup2 clears close-on-exec on the copy
    const int Quiet = open("/dev/null", O_WRONLY);
    dup2(Quiet, STDERR_FILENO);
    execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", Screen.c_str(), "-nolisten", "tcp",
           "-noreset", static_cast<char*>(nullptr));
    _exit(127);
  }
  // Closing the parent's write end lets a dead child show as end of file instead of a wait until
  // the deadline.
  close(Pipe[1]);
  const std::string Number = Pid > 0 ? ReadDisplayNumber(Pipe[0]) : "";
  close(Pipe[0]);
  if (Number.empty()) {
    Stop();
    throw std::runtime_error("Xvfb did not start");
  }
  Name = ":" + Number;
}

TXvfb::~TXvfb() {
  Stop();
}

void TXvfb::Stop() {
  // A Pid of -1 (failed fork, or already stopped) makes a second call do nothing.
  if (Pid <= 0) return;
  kill(Pid, SIGTERM);
  waitpid(Pid, nullptr, 0);
  Pid = -1;
}
