// The Windows launcher's font measured by GDI as the launcher measures it: by its own
// window, made once (never shown), in the face and height it asks for at scale 1.
#include "FMain.h"
#include "UCaptionWidth.h"
#include "Widgets.h"

namespace {

// Kept to the end of the program, as the font it holds is.
TWindow& MeasuringWindow() {
  static TWindow* const Window = CreateFormWindow(TFormMain::Layout(1)).release();
  return *Window;
}

}  // namespace

std::vector<TCaptionMeasure> LauncherCaptionMeasures() {
  return {{"the Windows launcher's font",
           [](const std::string& Text) { return MeasuringWindow().TextWidth(Text); }}};
}

// GDI needs no display.
void MeasureCaptionsOnTheDisplay() {}
