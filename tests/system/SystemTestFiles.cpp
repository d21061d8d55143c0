/*
 * Writes files with a given mode, builds #! scripts that end by running the report helper with
 * their own arguments, and checks for leftover child processes.
 */
#include "SystemTestFiles.h"

#include <errno.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

void WriteFile(const std::string& Path, const std::string& Contents, mode_t Mode) {
  {
    std::ofstream File(Path, std::ios::binary);
    File << Contents;
  }
  chmod(Path.c_str(), Mode);
}

std::string HelperScript(const std::string& Before) {
  return "#!/bin/sh\n" + Before + "exec '" REPORT_HELPER "' \"$@\"\n";
}

bool HasNoChildren() {
  // With WNOHANG, waitpid returns 0 while a child still runs and reaps a zombie; only when no
  // child exists at all does it fail with ECHILD.
  return waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD;
}
