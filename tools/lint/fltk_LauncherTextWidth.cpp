// The Linux launcher's font measured as the launcher measures it: by its own window,
// made once (never shown) on the display. The Windows launcher's font is estimated.
#include <FL/x.H>
#include <X11/Xlib.h>

#include "Application.h"
#include "FMain.h"
#include "UCaptionWidth.h"
#include "Widgets.h"

namespace {

bool DisplayMeasureWanted = false;

TWindow* MakeMeasuringWindow() {
  // Asked first without FLTK, which would say on the standard error that there is none:
  // lint goes on without this measure. The designer's display, open already, is not
  // asked again: a connection of its own costs round trips before its first frame.
  if (!fl_display) {
    Display* Connection = XOpenDisplay(nullptr);
    if (!Connection) return nullptr;
    XCloseDisplay(Connection);
  }
  if (!Application().Initialize()) return nullptr;
  return CreateFormWindow(TFormMain::Layout(1)).release();
}

// Kept to the end of the program: making it opens the font, which costs more than
// every caption of a menu measured with it. Null where there is no display.
TWindow* MeasuringWindow() {
  static TWindow* const Window = MakeMeasuringWindow();
  return Window;
}

}  // namespace

std::vector<TCaptionMeasure> LauncherCaptionMeasures() {
  std::vector<TCaptionMeasure> Measures = {
      {"the Windows launcher's font", WindowsLauncherTextWidth}};
  if (DisplayMeasureWanted && MeasuringWindow())
    Measures.push_back({"the Linux launcher's font", [](const std::string& Text) {
                          return MeasuringWindow()->TextWidth(Text);
                        }});
  return Measures;
}

void MeasureCaptionsOnTheDisplay() {
  DisplayMeasureWanted = true;
}
