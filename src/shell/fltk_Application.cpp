#include <FL/Fl.H>
#include <FL/Fl_Tooltip.H>
#include <FL/x.H>
#include <X11/Xresource.h>

#include <cstdio>

#include "Application.h"

namespace {

bool InputMethodWanted = true;

void IgnoreWarning(const char*, ...) {}

}  // namespace

// WORKAROUND: FLTK 1.3 opens an input method with the display, whatever its windows
// hold, and Xlib's own reads and compiles the locale's Compose table for it: some
// milliseconds, and a font set from the X server, before a first frame. Every program
// linking the shell is linked with --wrap=XOpenIM, so FLTK's call lands here; a
// program without typed text gets no input method, and FLTK then reads keys with
// XLookupString, which gives Tab, Space, Enter, Escape and the arrows as before.
extern "C" XIM __real_XOpenIM(Display*, XrmDatabase, char*, char*);
extern "C" XIM __wrap_XOpenIM(Display* Connection, XrmDatabase Database, char* Name, char* Class) {
  if (!InputMethodWanted) return nullptr;
  return __real_XOpenIM(Connection, Database, Name, Class);
}

// FLTK would end the program when there is no display; we report it instead.
bool TApplication::Initialize() {
  if (fl_display) return true;
  Display* Connection = XOpenDisplay(nullptr);
  if (!Connection) {
    std::fprintf(stderr, "Cannot open display \"%s\"\n", XDisplayName(nullptr));
    return false;
  }
  InputMethodWanted = TakesTypedText;
  // FLTK warns on the standard error when it gets no input method: here none was asked for.
  const auto Warn = Fl::warning;
  if (!InputMethodWanted) Fl::warning = IgnoreWarning;
  fl_open_display(Connection);
  Fl::warning = Warn;
  Fl_Tooltip::delay(0.5f);  // the usual pause before a hint shows
  return true;
}
