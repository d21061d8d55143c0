// A push button drawn as its author's pictures on Windows: owner-drawn, the picture of
// its state stretched once for each size it is shown at, laid over what lies beneath
// where it is transparent, the hover picture while the pointer is over it (followed
// with TrackMouseEvent) and the focus as a dotted line.
#pragma once

#include "StretchedPicture.h"
#include "Widgets.h"
#include "win32_Windows.h"

class TWin32PictureButton {
 public:
  // Makes Button owner-drawn and follows the pointer over it until destroyed.
  TWin32PictureButton(HWND Button, TButtonPictures Pictures);
  ~TWin32PictureButton();
  TWin32PictureButton(const TWin32PictureButton&) = delete;
  TWin32PictureButton& operator=(const TWin32PictureButton&) = delete;

  // Draws the picture of the button's state, as WM_DRAWITEM asks.
  void Draw(const DRAWITEMSTRUCT& Item);

 private:
  static LRESULT CALLBACK TrackPointer(HWND Button, UINT Message, WPARAM WParam, LPARAM LParam,
                                       UINT_PTR Id, DWORD_PTR Self);
  void SetHovered(bool On);

  HWND Button;
  bool Hovered = false;
  bool HasHover, HasPressed;
  TStretchedPicture<TBitmap> Normal, Hover, Pressed;
};
