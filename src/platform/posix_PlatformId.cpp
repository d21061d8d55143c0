#include <sys/stat.h>

#include "PlatformId.h"
#include "Process.h"

// Linux belongs to neither family of Windows, so there is nothing to read: the menu
// asks the user instead.
bool ReadPlatformId(uint32_t& /*PlatformId*/) {
  return false;
}

bool IsNativeProgram(const std::string& FileName) {
  struct stat Status;
  if (stat(FileName.c_str(), &Status) != 0 || !S_ISREG(Status.st_mode)) return false;
  return !OpensWithAssociatedProgram(FileName);
}
