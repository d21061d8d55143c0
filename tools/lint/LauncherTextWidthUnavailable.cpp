// A build without the Linux launcher's window code (the Windows edition) has no Linux
// font to measure with.
#include "UCaptionWidth.h"

bool LinuxLauncherTextWidth(const std::string&, int&) {
  return false;
}
