#include "PlatformId.h"

// Linux belongs to neither family of Windows, so there is nothing to read: the menu
// asks the user instead.
bool ReadPlatformId(uint32_t& /*PlatformId*/) {
  return false;
}
