#include <FL/Fl.H>
#include <FL/Fl_Tooltip.H>
#include <FL/x.H>
#include <X11/Xresource.h>

#include <cstdio>

#include "Application.h"

namespace {

bool InputMethodWanted = true;

void IgnoreWarning(const char*, ...) {}

// The atoms FLTK 1.3 asks the X server for as it opens the display, each in a round
// trip of its own. Xlib keeps the atoms it has learnt, so asking for all of them in
// one request beforehand answers FLTK's without the server: some 40 round trips fewer
// before the first frame, each a wait for the server. A name missing here costs its
// round trip, no more.
void LearnToolkitAtoms(Display* Connection) {
  static const char* const Names[] = {"WM_DELETE_WINDOW",
                                      "WM_PROTOCOLS",
                                      "_MOTIF_WM_HINTS",
                                      "TARGETS",
                                      "CLIPBOARD",
                                      "TIMESTAMP",
                                      "PRIMARY_TIMESTAMP",
                                      "CLIPBOARD_TIMESTAMP",
                                      "XdndAware",
                                      "XdndSelection",
                                      "XdndEnter",
                                      "XdndTypeList",
                                      "XdndPosition",
                                      "XdndLeave",
                                      "XdndDrop",
                                      "XdndStatus",
                                      "XdndActionCopy",
                                      "XdndFinished",
                                      "text/uri-list",
                                      "text/plain;charset=UTF-8",
                                      "text/plain;charset=utf-8",
                                      "text/plain",
                                      "TEXT",
                                      "COMPOUND_TEXT",
                                      "UTF8_STRING",
                                      "image/bmp",
                                      "image/png",
                                      "INCR",
                                      "_NET_WM_PID",
                                      "_NET_WM_NAME",
                                      "_NET_WM_ICON_NAME",
                                      "_NET_SUPPORTING_WM_CHECK",
                                      "_NET_WM_STATE",
                                      "_NET_WM_STATE_FULLSCREEN",
                                      "_NET_WM_FULLSCREEN_MONITORS",
                                      "_NET_WORKAREA",
                                      "_NET_WM_ICON",
                                      "_NET_ACTIVE_WINDOW"};
  constexpr int Count = sizeof Names / sizeof Names[0];
  Atom Atoms[Count];
  XInternAtoms(Connection, const_cast<char**>(Names), Count, False, Atoms);
}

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
  LearnToolkitAtoms(Connection);
  fl_open_display(Connection);
  Fl::warning = Warn;
  Fl_Tooltip::delay(0.5f);  // the usual pause before a hint shows
  return true;
}
