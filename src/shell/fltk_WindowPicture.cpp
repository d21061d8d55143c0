#include <FL/Fl.H>
#include <FL/Fl_Image_Surface.H>

#include <cstddef>
#include <memory>

#include "WindowPicture.h"
#include "fltk_Widgets.h"

bool DrawWindowPicture(TWindow& Window, TBitmap& Picture) {
  Fl_Window& Drawn = *FltkWindow(Window);
  Fl_Image_Surface Surface(Drawn.w(), Drawn.h());
  Surface.set_current();
  Surface.draw(&Drawn, 0, 0);
  std::unique_ptr<Fl_RGB_Image> Image(Surface.image());
  Fl_Display_Device::display_device()->set_current();

  if (!Image || Image->d() < 3) return false;
  Picture.Width = Image->w();
  Picture.Height = Image->h();
  Picture.Depth = 3;
  Picture.Pixels.clear();
  // Room taken once: grown as it filled, a window's picture touched twice its size in
  // fresh memory, each page slow to fault in on a cold start.
  Picture.Pixels.reserve(std::size_t{3} * Picture.Width * Picture.Height);
  const int Depth = Image->d();
  const int LineLength = Image->ld() ? Image->ld() : Picture.Width * Depth;
  const auto* Data = reinterpret_cast<const unsigned char*>(Image->data()[0]);
  for (int Y = 0; Y < Picture.Height; ++Y) {
    const unsigned char* Line = Data + Y * LineLength;
    if (Depth == 3) {
      Picture.Pixels.insert(Picture.Pixels.end(), Line, Line + 3 * Picture.Width);
      continue;
    }
    for (int X = 0; X < Picture.Width; ++X)
      Picture.Pixels.insert(Picture.Pixels.end(), Line + X * Depth, Line + X * Depth + 3);
  }
  return !Picture.Pixels.empty();
}
