#include <FL/Fl.H>
#include <FL/Fl_Tooltip.H>
#include <FL/x.H>

#include <cstdio>

#include "Application.h"

// FLTK would end the program when there is no display; we report it instead.
bool TApplication::Initialize() {
  if (fl_display) return true;
  Display* Connection = XOpenDisplay(nullptr);
  if (!Connection) {
    std::fprintf(stderr, "Cannot open display \"%s\"\n", XDisplayName(nullptr));
    return false;
  }
  fl_open_display(Connection);
  Fl_Tooltip::delay(0.5f);  // the usual pause before a hint shows
  return true;
}
