#include "UFileBeside.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

std::string CreateFileBeside(const std::string& Destination, std::string& Problem) {
  std::string Name = Destination + ".menutool-XXXXXX";
  const int File = mkstemp(Name.data());
  if (File < 0) {
    Problem = std::strerror(errno);
    return "";
  }
  close(File);
  return Name;
}

bool MoveOver(const std::string& Temporary, const std::string& Destination, std::string& Problem) {
  if (std::rename(Temporary.c_str(), Destination.c_str()) == 0) return true;
  Problem = std::strerror(errno);
  unlink(Temporary.c_str());
  return false;
}

std::string CreateFolderBeside(const std::string& Destination, std::string& Problem) {
  const std::filesystem::path Path(Destination);
  std::string Name =
      (Path.parent_path() / ("." + Path.filename().string() + ".menutool-XXXXXX")).string();
  if (mkdtemp(Name.data())) return Name;
  Problem = std::strerror(errno);
  return "";
}
