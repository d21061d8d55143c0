/*
 * Windows versions of the file-name functions: they convert UTF-8 names and modes to UTF-16 for
 * the C library's wide calls.
 */
#include <sys/stat.h>

#include "UFileNames.h"
#include "win32_WideText.h"

std::FILE* OpenFile(const std::string& Name, const char* Mode) {
  return _wfopen(Utf8ToWide(Name).c_str(), Utf8ToWide(Mode).c_str());
}

bool RegularFileSize(const std::string& Name, uint64_t& Size) {
  // The 64-bit stat keeps sizes beyond 2 GiB.
  struct _stat64 Status {};
  if (_wstat64(Utf8ToWide(Name).c_str(), &Status) != 0 || (Status.st_mode & S_IFMT) != S_IFREG)
    return false;
  Size = static_cast<uint64_t>(Status.st_size);
  return true;
}
