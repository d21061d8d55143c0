/*
 * Subclasses an owner-drawn button to tell its drawing whether the pointer is over it. The first
 * mouse move sets the flag and asks for a leave notice, the leave clears it, and each change
 * invalidates the button so it draws again.
 */
#include "win32_PointerHover.h"

#include <commctrl.h>

TWin32PointerHover::TWin32PointerHover(HWND Button) : Button(Button) {
  SetWindowSubclass(Button, TrackPointer, 0, reinterpret_cast<DWORD_PTR>(this));
}

TWin32PointerHover::~TWin32PointerHover() {
  // After WM_NCDESTROY the subclass has already removed itself, so only a live window needs this.
  if (IsWindow(Button)) RemoveWindowSubclass(Button, TrackPointer, 0);
}

void TWin32PointerHover::SetHovered(bool On) {
  if (IsHovered == On) return;
  IsHovered = On;
  InvalidateRect(Button, nullptr, FALSE);
}

// The first move over the button asks for WM_MOUSELEAVE, which ends the hover.
LRESULT CALLBACK TWin32PointerHover::TrackPointer(HWND Button, UINT Message, WPARAM WParam,
                                                  LPARAM LParam, UINT_PTR Id, DWORD_PTR Self) {
  auto* Hover = reinterpret_cast<TWin32PointerHover*>(Self);
  // Later moves are ignored while hovered, because one TME_LEAVE request lasts until its
  // WM_MOUSELEAVE arrives.
  if (Message == WM_MOUSEMOVE && !Hover->IsHovered) {
    TRACKMOUSEEVENT Track = {sizeof Track, TME_LEAVE, Button, 0};
    TrackMouseEvent(&Track);
    Hover->SetHovered(true);
  } else if (Message == WM_MOUSELEAVE) {
    Hover->SetHovered(false);
  } else if (Message == WM_NCDESTROY) {
    RemoveWindowSubclass(Button, TrackPointer, Id);
  }
  return DefSubclassProc(Button, Message, WParam, LParam);
}
