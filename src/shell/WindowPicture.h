// A window drawn into a picture instead of onto the screen, for the authoring tool's
// screenshot of the menu. Drawn by the widget backend: fltk_WindowPicture.cpp,
// win32_WindowPicture.cpp.
#pragma once

#include "Picture.h"

class TWindow;

// Draws Window's client area, shown or not, as it draws itself, into Picture (3 bytes
// a pixel). False when it cannot be drawn off screen.
bool DrawWindowPicture(TWindow& Window, TBitmap& Picture);
