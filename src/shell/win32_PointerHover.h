// Whether the pointer is over an owner-drawn button, which the system does not tell its
// drawing: followed with TrackMouseEvent, the button drawn again as it comes and goes.
#pragma once

#include "win32_Windows.h"

class TWin32PointerHover {
 public:
  // Follows the pointer over Button until destroyed.
  explicit TWin32PointerHover(HWND Button);
  ~TWin32PointerHover();
  TWin32PointerHover(const TWin32PointerHover&) = delete;
  TWin32PointerHover& operator=(const TWin32PointerHover&) = delete;

  bool Hovered() const { return IsHovered; }

 private:
  static LRESULT CALLBACK TrackPointer(HWND Button, UINT Message, WPARAM WParam, LPARAM LParam,
                                       UINT_PTR Id, DWORD_PTR Self);
  void SetHovered(bool On);

  HWND Button;
  bool IsHovered = false;
};
