/*
 * Reads the Windows platform family through GetVersionExA; on Windows no program is taken as a
 * native one.
 */
#include "PlatformId.h"
#include "win32_Windows.h"

bool ReadPlatformId(uint32_t& PlatformId) {
  OSVERSIONINFOA Version = {};
  static_assert(sizeof Version == 148);
  // GetVersionExA checks this size before filling the structure.
  Version.dwOSVersionInfoSize = sizeof Version;
  if (!GetVersionExA(&Version)) return false;
  PlatformId = Version.dwPlatformId;
  return true;
}

bool IsNativeProgram(const std::string& /*FileName*/) {
  return false;
}
