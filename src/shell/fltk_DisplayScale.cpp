#include "fltk_DisplayScale.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/Xresource.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "DisplayScale.h"

namespace {

// The display's resources as xrdb last set them. Read from the root window each time
// rather than as the display was opened, so that a change since then counts.
std::string ResourceManager(Display* Connection) {
  Atom Type = None;
  int Format = 0;
  unsigned long Count = 0;
  unsigned long Left = 0;
  unsigned char* Data = nullptr;
  const int Got =
      XGetWindowProperty(Connection, DefaultRootWindow(Connection), XA_RESOURCE_MANAGER, 0, 1 << 20,
                         False, XA_STRING, &Type, &Format, &Count, &Left, &Data);
  std::string Text;
  if (Got == Success && Data && Type == XA_STRING && Format == 8)
    Text.assign(reinterpret_cast<const char*>(Data), Count);
  if (Data) XFree(Data);
  return Text;
}

// Xft.dpi, or 0 where it is not set or not a number.
double XftDpi(Display* Connection) {
  const std::string Resources = ResourceManager(Connection);
  if (Resources.empty()) return 0;
  XrmInitialize();
  const std::unique_ptr<_XrmHashBucketRec, decltype(&XrmDestroyDatabase)> Database(
      XrmGetStringDatabase(Resources.c_str()), XrmDestroyDatabase);
  if (!Database) return 0;
  char* Type = nullptr;
  XrmValue Value = {};
  if (!XrmGetResource(Database.get(), "Xft.dpi", "Xft.Dpi", &Type, &Value) || !Value.addr) return 0;
  char* End = nullptr;
  const double Dpi = std::strtod(Value.addr, &End);
  return End != Value.addr ? Dpi : 0;
}

}  // namespace

double FltkDisplayScale() {
  if (const double Scale = DisplayScaleOverride()) return Scale;
  if (!fl_display) return 1;
  return ScaleOfDpi(XftDpi(fl_display));
}
