// A push button whose caption is in its author's colour on Windows. A system button
// draws its caption in the system's colour only, so this one is owner-drawn: the
// theme's push-button face in the state the button is in (hot under the pointer,
// pressed, defaulted while it has the focus), or the classic frame where themes are
// off, then the caption in its colour and font, as a system button lays it out.
#pragma once

#include <string>

#include "win32_PointerHover.h"
#include "win32_Windows.h"

class TWin32ColouredButton {
 public:
  // Makes Button owner-drawn and follows the pointer over it until destroyed.
  TWin32ColouredButton(HWND Button, COLORREF Colour);

  // Draws the button with Caption, as WM_DRAWITEM asks.
  void Draw(const DRAWITEMSTRUCT& Item, const std::string& Caption);

 private:
  HWND Button;
  COLORREF Colour;
  TWin32PointerHover Hover;
};
