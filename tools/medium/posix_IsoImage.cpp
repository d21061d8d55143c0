// The ISO image written by xorriso, run as a program of its own.

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "UIsoImage.h"
#include "URunLogged.h"

// -r: Rock Ridge with the owners made root and every file readable, execute bits
// kept; -J -joliet-long: Joliet names up to 103 characters, as Windows reads them.
bool WriteIsoImage(const std::string& Folder, const std::string& ImageFile,
                   const std::string& VolumeId, std::string& Problem) {
  const std::string LogFile = ImageFile + ".log";
  const int Status = RunLogged({"xorriso", "-as", "mkisofs", "-quiet", "-r", "-J", "-joliet-long",
                                "-V", VolumeId, "-o", ImageFile, Folder},
                               LogFile);
  const std::string Log = ReadLog(LogFile);
  unlink(LogFile.c_str());
  if (Status < 0) {
    Problem = "cannot run xorriso (" + std::string(std::strerror(errno)) +
              "); install it, e.g. apt-get install xorriso";
    return false;
  }
  if (Status != 0) {
    Problem = "xorriso failed (exit status " + std::to_string(Status) + ")" +
              (Log.empty() ? "" : ":\n" + Log);
    return false;
  }
  return true;
}
