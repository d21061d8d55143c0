// Runs a command on a virtual display of its own, the one menutool and the tests
// start (posix_VirtualDisplay), of the size the tests use: scripts/bench.sh runs its
// measurements under it. Gives the command's exit status; 2 when the display or the
// command cannot be started.
//
//   on_virtual_display COMMAND [ARGUMENT...]
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "posix_VirtualDisplay.h"

int main(int Count, char** Arguments) {
  if (Count < 2) {
    std::fprintf(stderr, "usage: on_virtual_display COMMAND [ARGUMENT...]\n");
    return 2;
  }
  TVirtualDisplay Display;
  std::string Problem;
  if (!Display.Start(1024, 768, Problem)) {
    std::fprintf(stderr, "on_virtual_display: %s\n", Problem.c_str());
    return 2;
  }
  setenv("DISPLAY", Display.Name().c_str(), 1);
  // A child, not an exec: the display is stopped when the command has ended.
  const pid_t Child = fork();
  if (Child == 0) {
    execvp(Arguments[1], Arguments + 1);
    std::fprintf(stderr, "on_virtual_display: cannot run %s\n", Arguments[1]);
    _exit(2);
  }
  int Status = 0;
  if (Child < 0 || waitpid(Child, &Status, 0) != Child) return 2;
  return WIFEXITED(Status) ? WEXITSTATUS(Status) : 128 + WTERMSIG(Status);
}
