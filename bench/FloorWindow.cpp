// The floor for the launcher's start-up: the least an FLTK program does to show a
// picture in a window of the menu's size, centred on the screen like the menu.
//   floor_window PICTURE.jpg
#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_JPEG_Image.H>
#include <FL/Fl_Window.H>

#include <cstdio>
#include <memory>

namespace {

constexpr int WindowWidth = 535;
constexpr int WindowHeight = 336;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: floor_window PICTURE.jpg\n");
    return 2;
  }
  Fl_JPEG_Image Picture(argv[1]);
  if (Picture.fail()) {
    std::fprintf(stderr, "floor_window: cannot read %s\n", argv[1]);
    return 1;
  }
  std::unique_ptr<Fl_Image> Scaled;
  Fl_Image* Shown = &Picture;
  if (Picture.w() != WindowWidth || Picture.h() != WindowHeight) {
    Scaled.reset(Picture.copy(WindowWidth, WindowHeight));
    Shown = Scaled.get();
  }
  Fl_Window Window((Fl::w() - WindowWidth) / 2, (Fl::h() - WindowHeight) / 2, WindowWidth,
                   WindowHeight, "Floor");
  Fl_Box Background(0, 0, WindowWidth, WindowHeight);
  Background.image(Shown);
  Window.end();
  Window.show();
  return Fl::run();
}
