// The family of Windows the launcher runs on.
#pragma once

#include <cstdint>

// Reads the system's platform identifier (PlatformIdWin32NT, PlatformIdWin32Windows).
// False when the system cannot tell.
bool ReadPlatformId(uint32_t& PlatformId);
