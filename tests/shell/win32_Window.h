// What the Win32 window tests do with windows: let pending messages run, walk the
// children in z-order, read their classes and texts, read back what a control
// draws, and wait for a window of another thread's making.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Picture.h"
#include "win32_Widgets.h"

// Handles the messages already waiting, as the launcher's own loop would.
void Settle();

// Handles messages until Done returns true or Seconds have passed; returns Done().
bool WaitUntil(const std::function<bool()>& Done, double Seconds = 10);

// The child windows of Parent, topmost first.
std::vector<HWND> ChildrenOf(HWND Parent);

std::string ClassOf(HWND Window);
// The window's text, read with the wide function, in UTF-8.
std::string TextOf(HWND Window);

// Window's rectangle in its parent's client coordinates (on the screen for a top-level
// window): left, top, width, height.
struct TBounds {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool operator==(const TBounds&) const = default;
};
TBounds BoundsOf(HWND Window);
// How GoogleTest shows bounds that differ.
void PrintTo(const TBounds& Bounds, std::ostream* Stream);

// What Window draws of its client area (WM_PRINTCLIENT) on a canvas first filled
// with Fill, as 24-bit red, green, blue rows.
TBitmap PrintedClient(HWND Window, COLORREF Fill = RGB(1, 2, 3));

// The text of the hint that Tooltip shows for Control of Form, empty when none.
std::string HintOf(HWND Tooltip, HWND Form, HWND Control);

// Runs Act as soon as the message loop is idle again, from within that loop: for
// whatever blocks the test (a modal window, a message box) until it is answered.
void WhenIdle(std::function<void()> Act);
