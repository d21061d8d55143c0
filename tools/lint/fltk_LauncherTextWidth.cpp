// The Linux launcher's font measured as the launcher measures it: by its own window,
// made once (never shown) on the display.
#include <X11/Xlib.h>

#include "Application.h"
#include "FMain.h"
#include "UCaptionWidth.h"
#include "Widgets.h"

namespace {

TWindow* MakeMeasuringWindow() {
  // Asked first without FLTK, which would say on the standard error that there is none:
  // lint goes on without this measure.
  Display* Connection = XOpenDisplay(nullptr);
  if (!Connection) return nullptr;
  XCloseDisplay(Connection);
  if (!Application().Initialize()) return nullptr;
  return CreateFormWindow(TFormMain::Layout(1)).release();
}

}  // namespace

bool LinuxLauncherTextWidth(const std::string& Utf8Text, int& Width) {
  // Kept to the end of the program: making it opens the font, which costs more than
  // every caption of a menu measured with it.
  static TWindow* const Window = MakeMeasuringWindow();
  if (!Window) return false;
  Width = Window->TextWidth(Utf8Text);
  return true;
}
