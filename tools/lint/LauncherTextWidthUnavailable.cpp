// A build without the launcher's window code has only the estimate of the Windows
// launcher's font.
#include "UCaptionWidth.h"

std::vector<TCaptionMeasure> LauncherCaptionMeasures() {
  return {{"the Windows launcher's font", WindowsLauncherTextWidth}};
}

void MeasureCaptionsOnTheDisplay() {}
