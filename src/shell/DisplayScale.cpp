#include "DisplayScale.h"

#include <algorithm>
#include <cmath>

namespace {

double ScaleOverride = 0;

int ScaledEdge(double Scale, int Units) {
  return static_cast<int>(std::lround(Units * Scale));
}

}  // namespace

int ScaledLength(double Scale, int Units) {
  return ScaledEdge(Scale, Units);
}

TPixelRect ScaledRect(double Scale, int Left, int Top, int Width, int Height) {
  const int PixelLeft = ScaledEdge(Scale, Left);
  const int PixelTop = ScaledEdge(Scale, Top);
  // The width is the scaled right edge minus the scaled left: at 1.5, Left 1 and Width 1 give
  // edges 2 and 3, so width 1.
  return {PixelLeft, PixelTop, ScaledEdge(Scale, Left + Width) - PixelLeft,
          ScaledEdge(Scale, Top + Height) - PixelTop};
}

double ScaleOfDpi(double Dpi) {
  return Dpi > 0 ? Dpi / UnitDpi : 1.0;
}

double FittingScale(double Wanted, const TFitting& Window) {
  double Scale = Wanted;
  if (Window.Width > 0)
    Scale =
        std::min(Scale, static_cast<double>(Window.RoomWidth - Window.FrameWidth) / Window.Width);
  if (Window.Height > 0)
    Scale = std::min(Scale,
                     static_cast<double>(Window.RoomHeight - Window.FrameHeight) / Window.Height);
  // Clamped to 1 last, so a window too big even at scale 1 is drawn unscaled rather than shrunk.
  return std::max(Scale, 1.0);
}

double DisplayScaleOverride() {
  return ScaleOverride;
}

void OverrideDisplayScale(double Scale) {
  ScaleOverride = Scale > 0 ? Scale : 0;
}
