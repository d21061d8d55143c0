// The Win32 widget backend's own view of the windows and controls: what its files
// share, and what tests look at beyond the seam (the window handles).
#pragma once

#include "Widgets.h"
#include "win32_Windows.h"

// The window behind a control or a form of this backend.
HWND Win32Handle(TControl& Control);
HWND Win32Handle(TWindow& Window);
// The tooltip control that shows the hints of Window's controls.
HWND Win32HintWindow(TWindow& Window);

// A message through a form's keyboard interface: Tab and Shift+Tab in the form's
// focus order, Enter, Space, Escape and the arrow keys through the system's dialog
// keyboard interface. False when the message is left to the caller to dispatch.
bool HandleFormMessage(MSG& Message);

// Registers this backend's window classes and the common controls, once. False when
// the system refuses.
bool RegisterWin32Classes();
