#include "fltk_ButtonPictures.h"

#include <FL/fl_draw.H>

namespace {

std::unique_ptr<Fl_RGB_Image> MakeShown(const TBitmap& Pixels) {
  return std::make_unique<Fl_RGB_Image>(Pixels.Pixels.data(), Pixels.Width, Pixels.Height,
                                        Pixels.Depth);
}

// A dotted line a pixel inside the edge, black on white, so that it shows on any picture.
void DrawFocus(int X, int Y, int W, int H) {
  fl_color(FL_WHITE);
  fl_rect(X + 1, Y + 1, W - 2, H - 2);
  fl_color(FL_BLACK);
  fl_line_style(FL_DOT);
  fl_rect(X + 1, Y + 1, W - 2, H - 2);
  fl_line_style(0);
}

}  // namespace

TFltkButtonPictures::TFltkButtonPictures(TButtonPictures Pictures)
    : Normal(MakeShown),
      Hover(MakeShown),
      Pressed(MakeShown),
      HasHover(!Pictures.Hover.Pixels.empty()),
      HasPressed(!Pictures.Pressed.Pixels.empty()) {
  Normal.SetPicture(std::move(Pictures.Normal));
  Hover.SetPicture(std::move(Pictures.Hover));
  Pressed.SetPicture(std::move(Pictures.Pressed));
}

// Pressed falls back to the hover picture, as the pointer is over a button pressed by
// it; hover to the picture itself.
void TFltkButtonPictures::Draw(const TButtonState& State, int X, int Y, int W, int H) {
  TStretchedPicture<Fl_RGB_Image>* Shown = &Normal;
  if (State.Hovered && HasHover) Shown = &Hover;
  if (State.Pressed) Shown = HasPressed ? &Pressed : Shown;
  if (auto* Picture = Shown->At(W, H)) Picture->draw(X, Y);
  if (State.Focused) DrawFocus(X, Y, W, H);
}
