/*
 * Helpers for window tests that drive FLTK on X11. WaitUntil and Settle run the event loop in 20
 * ms steps, and ShowAndSettle joins them to bring a window up. The remaining helpers read the
 * window-manager title, one pixel or the current cursor, or warp the pointer. All of them talk
 * through FLTK's connection fl_display.
 */
#include "Screen.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/x.H>
#include <X11/extensions/Xfixes.h>

#include <chrono>

bool WaitUntil(const std::function<bool()>& Done, double Seconds) {
  const auto Deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(Seconds);
  while (!Done() && std::chrono::steady_clock::now() < Deadline) Fl::wait(0.02);
  // Done is asked once more, so a condition met right at the deadline still counts.
  return Done();
}

void Settle() {
  // Five rounds, because drawing flushed in one round can queue events that are only handled in
  // the next.
  for (int Round = 0; Round < 5; ++Round) {
    Fl::flush();
    XSync(fl_display, False);
    Fl::wait(0.02);
  }
}

void ShowAndSettle(Fl_Window& Window) {
  Window.show();
  // damage() is 0 once nothing is left to redraw.
  WaitUntil([&] { return Window.visible() && Window.damage() == 0; });
  Settle();
}

std::string WindowManagerTitle(Fl_Window& Window) {
  const Atom Name = XInternAtom(fl_display, "_NET_WM_NAME", False);
  const Atom Utf8 = XInternAtom(fl_display, "UTF8_STRING", False);
  Atom Type = 0;
  int Format = 0;
  unsigned long Length = 0, After = 0;
  unsigned char* Data = nullptr;
  // Reads at most 4096 32-bit units (16384 bytes). A failed call or a missing property gives an
  // empty title.
  if (XGetWindowProperty(fl_display, fl_xid(&Window), Name, 0, 4096, False, Utf8, &Type, &Format,
                         &Length, &After, &Data) != Success ||
      !Data)
    return "";
  std::string Title(reinterpret_cast<char*>(Data), Length);
  XFree(Data);
  return Title;
}

uint32_t PixelAt(Fl_Window& Window, int X, int Y) {
  Window.make_current();
  uchar Pixel[3] = {};
  fl_read_image(Pixel, X, Y, 1, 1);
  // Packs red, green and blue into 0xRRGGBB: 255, 128, 0 gives 0xFF8000.
  return Pixel[0] << 16 | Pixel[1] << 8 | Pixel[2];
}

void MovePointer(Fl_Window& Window, int X, int Y) {
  XWarpPointer(fl_display, None, fl_xid(&Window), 0, 0, 0, 0, X, Y);
  Settle();
}

TCursorImage CurrentCursor() {
  // Syncs first so that a cursor change already sent to the server is what gets read.
  XSync(fl_display, False);
  XFixesCursorImage* Image = XFixesGetCursorImage(fl_display);
  // No image gives the all-zero TCursorImage.
  if (!Image) return {};
  TCursorImage Cursor{Image->width, Image->height, Image->xhot, Image->yhot, {}};
  Cursor.Pixels.assign(Image->pixels, Image->pixels + Image->width * Image->height);
  XFree(Image);
  return Cursor;
}
