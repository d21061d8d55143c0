// The hints of one form's controls on Windows. The common controls' tooltip hides a
// hint after 32.767 s at the longest, where the launcher keeps a hint up for as long
// as the pointer rests on its control, up to HintHidePause: so the tooltip is a
// tracking one, and this unit decides when it shows and when it goes.
#pragma once

#include <string>

#include "win32_Windows.h"

// The form's timers: the pointer has rested long enough, the hint has been up long enough.
constexpr UINT_PTR HintShowTimer = 1;
constexpr UINT_PTR HintHideTimer = 2;

// A hint shows when the pointer has rested on its control for the tooltip's initial
// delay, below the pointer, and goes when the pointer leaves the control, a mouse
// button is pressed on it, the form is deactivated or closed, or the pause runs out.
// After a click it stays away until the pointer has left the control.
class TWin32Hints {
 public:
  // Makes the tooltip, owned by Form; Form hands its WM_TIMER messages to HandleTimer.
  explicit TWin32Hints(HWND Form);
  TWin32Hints(const TWin32Hints&) = delete;
  TWin32Hints& operator=(const TWin32Hints&) = delete;

  HWND Tooltip() const { return Tip; }

  // Hint becomes the hint of Control, a child of the form; an empty one removes it.
  void SetHint(HWND Control, const std::string& Hint);

  void Hide();
  // False when Timer is not one of the hints' timers.
  bool HandleTimer(UINT_PTR Timer);

 private:
  HWND Form;
  HWND Tip;
  HWND Waiting = nullptr;    // the pointer rests on it; its hint is not up yet
  HWND Shown = nullptr;      // its hint is up
  HWND Dismissed = nullptr;  // clicked: no hint until the pointer has left it
  POINT Pointer = {};        // where the pointer rests, on the screen

  void PointerMoved(HWND Control, POINT Where);
  void PointerLeft(HWND Control);
  void Clicked(HWND Control);
  void Forget(HWND Control);
  void Show();
  UINT Delay(WPARAM Which) const;

  // Watches the pointer over a control that has a hint.
  static LRESULT CALLBACK WatchPointer(HWND Control, UINT Message, WPARAM WParam, LPARAM LParam,
                                       UINT_PTR Id, DWORD_PTR Hints);
};
