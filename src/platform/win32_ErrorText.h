// What a failed Windows call says, in the words every backend file reports it with.
#pragma once

#include <string>

#include "win32_Windows.h"

// The system's words for Code, as strerror gives them on Linux: one line, no full
// stop; "error N" where the system has none.
std::string SystemErrorText(DWORD Code);

// An HRESULT as Windows' own tools show one: 0x8007000E.
std::string HresultText(HRESULT Result);
