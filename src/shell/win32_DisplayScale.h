// The scale of the Win32 backend's windows: the dots per inch of the screen a window
// is on, the frame around its client area there, and the scale it is drawn at.
#pragma once

#include "Widgets.h"
#include "win32_Windows.h"

// The dots per inch of the screen the window is on; before Windows 10, those of the
// whole system.
UINT WindowDpi(HWND Window);

// The frame's size around a client area at Dpi.
SIZE FrameSize(DWORD Style, DWORD ExStyle, UINT Dpi);

// The display's scale, or the largest at which the window fits its screen's work area.
double WindowScale(HWND Window, const TFormLayout& Layout, SIZE Frame);
