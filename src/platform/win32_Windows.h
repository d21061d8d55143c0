// The Windows API for the win32_* files, which include it through here only, so that
// every one sees the same windows.h: without the parts that the launcher never uses,
// and without the min and max macros, which would take the place of std::min and
// std::max.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
