// Result codes of the description subsystem: 0 for success, negative for a failure.
#pragma once

#include <cstdint>

constexpr int32_t ecOk = 0;
constexpr int32_t ecNoMemory = -43;
constexpr int32_t ecLoadFail = -93;
constexpr int32_t ecOpenFail = -95;
constexpr int32_t ecReadFail = -96;
constexpr int32_t ecWriteFail = -97;
constexpr int32_t ecBadButtonType = -1101;
constexpr int32_t ecBadButtonTop = -1102;
constexpr int32_t ecBadButtonLeft = -1103;
constexpr int32_t ecBadButtonWidth = -1104;
constexpr int32_t ecBadButtonHeight = -1105;
// The platform's "not enough memory" code, hexadecimal 8007000E as a 32-bit value.
// Windows headers define the same value as a macro.
#ifndef E_OUTOFMEMORY
constexpr int32_t E_OUTOFMEMORY = static_cast<int32_t>(0x8007000Eu);
#endif

// The constant's name for a code ("ecOk", "ecOpenFail", ...), or "unknown".
const char* ErrorCodeName(int32_t Code);
