// A push button drawn as its author's pictures on Linux: the picture of its state,
// stretched once for each size it is shown at, with the background showing through
// where the picture is transparent.
#pragma once

#include <FL/Fl_Image.H>

#include "StretchedPicture.h"
#include "Widgets.h"
#include "fltk_Look.h"

class TFltkButtonPictures {
 public:
  explicit TFltkButtonPictures(TButtonPictures Pictures);

  // Draws the picture of State over the area, and the focus inside its edge.
  void Draw(const TButtonState& State, int X, int Y, int W, int H);

 private:
  TStretchedPicture<Fl_RGB_Image> Normal, Hover, Pressed;
  bool HasHover, HasPressed;
};
