// What the preview asks of the system itself, beside the launcher's platform: its
// current folder while it starts a program, and the checks made before a program runs.
// posix_PreviewSystem.cpp and win32_PreviewSystem.cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

// The launcher starts programs in its current folder, the medium's root. The preview
// enters the medium folder only while it starts one, and goes back to where it was
// started from, so that nothing else depends on its current folder.
class TStartingFolder {
 public:
  explicit TStartingFolder(const std::string& Folder);
  ~TStartingFolder();
  TStartingFolder(const TStartingFolder&) = delete;
  TStartingFolder& operator=(const TStartingFolder&) = delete;

 private:
  struct TPrevious;
  std::unique_ptr<TPrevious> Previous;  // the folder to go back to; null when it never left
};

// The checks the system makes before it runs FileName, without running it: the shell
// result it would give (see ShellResult.h), ShellStarted when it would run.
int32_t WouldExecute(const std::string& FileName);
