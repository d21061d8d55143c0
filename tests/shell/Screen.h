// What window tests do on the display: let FLTK catch up, read back pixels, move
// the pointer and look at the cursor, as a user's eye and hand would.
#pragma once

#include <FL/Fl_Window.H>

#include <functional>
#include <string>
#include <vector>

#include "PictureWriters.h"

// Handles events until Done returns true or Seconds have passed; returns Done().
bool WaitUntil(const std::function<bool()>& Done, double Seconds = 5);

// Shows Window and handles events until it is mapped and drawn.
void ShowAndSettle(Fl_Window& Window);

// Lets pending drawing and events finish.
void Settle();

// The title that Window gives the window manager as UTF-8 (_NET_WM_NAME), byte for byte.
std::string WindowManagerTitle(Fl_Window& Window);

// The colour of the pixel at X, Y of Window's client area.
uint32_t PixelAt(Fl_Window& Window, int X, int Y);

// Moves the pointer to X, Y of Window's client area and lets FLTK see it.
void MovePointer(Fl_Window& Window, int X, int Y);

// The cursor's image where the pointer is: size, hot spot and pixels.
struct TCursorImage {
  int Width = 0, Height = 0, HotX = 0, HotY = 0;
  std::vector<unsigned long> Pixels;
  bool operator==(const TCursorImage&) const = default;
};
TCursorImage CurrentCursor();
