// A push button drawn as its author's pictures on Windows: owner-drawn, the picture of
// its state stretched once for each size it is shown at, laid over what lies beneath
// where it is transparent, the hover picture while the pointer is over it (followed
// with TrackMouseEvent) and the focus as a dotted line.
#pragma once

#include "StretchedPicture.h"
#include "Widgets.h"
#include "win32_PointerHover.h"
#include "win32_Windows.h"

class TWin32PictureButton {
 public:
  // Makes Button owner-drawn and follows the pointer over it until destroyed.
  TWin32PictureButton(HWND Button, TButtonPictures Pictures);

  // Draws the picture of the button's state, as WM_DRAWITEM asks.
  void Draw(const DRAWITEMSTRUCT& Item);

 private:
  HWND Button;
  TWin32PointerHover Hover;
  bool HasHover, HasPressed;
  TStretchedPicture<TBitmap> Normal, HoverPicture, Pressed;
};
