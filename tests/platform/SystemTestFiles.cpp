/*
 * Helpers for the POSIX tests. They write files with an exact mode, build scripts that exec
 * REPORT_HELPER, and check for leftover child processes. They also set up, once per test program,
 * a test desktop whose applications are scripts in a shared temporary folder, each passing its own
 * name to the report.
 */
#include "SystemTestFiles.h"

#include <errno.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

// The mode is set after the stream closes, so it is exact whatever the umask applied at creation.
void WriteFile(const std::string& Path, const std::string& Contents, mode_t Mode) {
  {
    std::ofstream File(Path, std::ios::binary);
    File << Contents;
  }
  chmod(Path.c_str(), Mode);
}

std::string HelperScript(const std::string& Before) {
  // Before runs first. Then exec replaces the shell with the report helper, and "$@" keeps
  // arguments that contain blanks whole.
  return "#!/bin/sh\n" + Before + "exec '" REPORT_HELPER "' \"$@\"\n";
}

bool HasNoChildren() {
  // waitpid fails with ECHILD only when the process has no child at all. A running or unreaped
  // child makes it return 0 or a pid.
  return waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD;
}

namespace {

// The stand-ins live beside the desktop for as long as the test program runs.
const TTempFolder& StandIns() {
  // A static local, so one folder lasts for the whole test program and is shared by every call.
  static const TTempFolder Folder;
  return Folder;
}

}  // namespace

std::string StandIn(const std::string& Name) {
  const std::string Path = StandIns() / Name;
  if (!std::filesystem::exists(Path))
    WriteFile(Path, "#!/bin/sh\nexec '" REPORT_HELPER "' " + Name + " \"$@\"\n", 0755);
  return Path;
}

const TTestDesktop& SystemTestDesktop() {
  // Built once on first call. It maps text, pdf and Windows-program types to these scripts, and
  // the vanishing type to its own script.
  static const TTestDesktop Desktop(
      {
          {"launcher-test-viewer.desktop", StandIn("viewer"), "text/plain"},
          {"launcher-test-pdf.desktop", StandIn("viewer"), "application/pdf"},
          {"launcher-test-wine.desktop", StandIn("wine"), "application/x-ms-dos-executable"},
          {"launcher-test-vanishing.desktop", StandIn("vanishing"),
           "application/x-launcher-test-vanishing"},
      },
      {
          {"application/pdf", "*.pdf"},
          {"application/x-ms-dos-executable", "*.exe"},
          {"application/x-launcher-test-vanishing", "*.vanish"},
      });
  return Desktop;
}
