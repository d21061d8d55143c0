// The designer's chrome at the pixel density of the screen it is on: the process made
// aware of each screen's density, the density read, and the chrome's font at it.
#pragma once

#include "win32_Windows.h"

// Asks Windows to leave the scaling to the program, per screen where the system can
// (Windows 10 1703 and later), for the whole system before. Called before the first
// window; a manifest that says so already wins.
void BecomeDpiAware();

// The dots per inch of the screen Window is on.
UINT DpiOf(HWND Window);

// The scale of a screen of Dpi: 1 at 96 dpi.
double ScaleOf(UINT Dpi);

// The chrome's font at Dpi; the caller deletes it.
HFONT ChromeFont(UINT Dpi);
