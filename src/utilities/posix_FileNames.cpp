// Sizes of files beyond 2 GiB on 32-bit systems.
#define _FILE_OFFSET_BITS 64

#include <sys/stat.h>

#include "UFileNames.h"

std::FILE* OpenFile(const std::string& Name, const char* Mode) {
  return std::fopen(Name.c_str(), Mode);
}

bool RegularFileSize(const std::string& Name, uint64_t& Size) {
  // std::filesystem would do the same at the cost of most of the Windows launcher's size.
  struct stat Status {};
  if (stat(Name.c_str(), &Status) != 0 || (Status.st_mode & S_IFMT) != S_IFREG) return false;
  Size = static_cast<uint64_t>(Status.st_size);
  return true;
}
