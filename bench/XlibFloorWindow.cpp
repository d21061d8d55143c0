// The floor below any toolkit for the launcher's start-up: a window written with Xlib
// alone, of the menu's size and centred like it, that shows a JPEG decoded with
// libjpeg (put with XPutImage) and a caption drawn with Xft, and nothing else.
//   xlib_floor_window PICTURE.jpg CAPTION
#include <X11/Xatom.h>
#include <X11/Xft/Xft.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

namespace {

constexpr int WindowWidth = 535;
constexpr int WindowHeight = 336;
// The launcher's font height and the corner its caption is drawn from.
constexpr double CaptionPixels = 20;
constexpr int CaptionMargin = 12;

struct TRgbPicture {
  int Width = 0;
  int Height = 0;
  std::vector<unsigned char> Pixels;  // RGB, rows top to bottom
};

// libjpeg's fatal errors jump back to ReadJpeg instead of ending the program.
struct TJpegErrors {
  jpeg_error_mgr Manager;  // first, so that libjpeg's pointer to it points to all of it
  std::jmp_buf Return;
};

[[noreturn]] void JumpBack(j_common_ptr Info) {
  std::longjmp(reinterpret_cast<TJpegErrors*>(Info->err)->Return, 1);
}

bool DecodeJpeg(std::FILE* File, TRgbPicture& Picture) {
  jpeg_decompress_struct Info{};
  TJpegErrors Errors;
  Info.err = jpeg_std_error(&Errors.Manager);
  Errors.Manager.error_exit = JumpBack;
  if (setjmp(Errors.Return)) {
    jpeg_destroy_decompress(&Info);
    return false;
  }
  jpeg_create_decompress(&Info);
  jpeg_stdio_src(&Info, File);
  jpeg_read_header(&Info, TRUE);
  Info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&Info);
  Picture.Width = static_cast<int>(Info.output_width);
  Picture.Height = static_cast<int>(Info.output_height);
  Picture.Pixels.resize(static_cast<std::size_t>(Picture.Width) * Picture.Height * 3);
  while (Info.output_scanline < Info.output_height) {
    JSAMPROW Row =
        &Picture.Pixels[static_cast<std::size_t>(Info.output_scanline) * Picture.Width * 3];
    jpeg_read_scanlines(&Info, &Row, 1);
  }
  jpeg_finish_decompress(&Info);
  jpeg_destroy_decompress(&Info);
  return true;
}

bool ReadJpeg(const char* Path, TRgbPicture& Picture) {
  std::FILE* File = std::fopen(Path, "rb");
  if (!File) return false;
  const bool Read = DecodeJpeg(File, Picture);
  std::fclose(File);
  return Read;
}

// How far an 8-bit value moves to land in a channel's mask: to the left where the
// mask is wider than 8 bits, to the right (negative) where it is narrower.
int ShiftOf(unsigned long Mask) {
  return Mask ? std::countr_zero(Mask) + std::popcount(Mask) - 8 : 0;
}

struct TChannel {
  unsigned long Mask;
  int Shift;
  explicit TChannel(unsigned long Mask) : Mask(Mask), Shift(ShiftOf(Mask)) {}
  unsigned long Of(unsigned char Value) const {
    const unsigned long Moved = Shift >= 0 ? static_cast<unsigned long>(Value) << Shift
                                           : static_cast<unsigned long>(Value) >> -Shift;
    return Moved & Mask;
  }
};

// The picture as an image in the visual's pixel format, for a true-colour visual.
XImage* MakeImage(Display* Connection, Visual* Shown, int Depth, const TRgbPicture& Picture) {
  XImage* Image = XCreateImage(Connection, Shown, Depth, ZPixmap, 0, nullptr, Picture.Width,
                               Picture.Height, 32, 0);
  if (!Image) return nullptr;
  Image->data = static_cast<char*>(
      std::malloc(static_cast<std::size_t>(Image->bytes_per_line) * Picture.Height));
  if (!Image->data) {
    XDestroyImage(Image);
    return nullptr;
  }
  // 32-bit pixels in the machine's own byte order are written directly; other layouts
  // go through XPutPixel, which is many times slower.
  const int HostOrder = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
  const bool Direct = Image->bits_per_pixel == 32 && Image->byte_order == HostOrder;
  const TChannel Red(Shown->red_mask), Green(Shown->green_mask), Blue(Shown->blue_mask);
  const unsigned char* Source = Picture.Pixels.data();
  for (int Y = 0; Y < Picture.Height; ++Y) {
    auto* Row = reinterpret_cast<uint32_t*>(Image->data +
                                            static_cast<std::size_t>(Y) * Image->bytes_per_line);
    for (int X = 0; X < Picture.Width; ++X, Source += 3) {
      const unsigned long Pixel = Red.Of(Source[0]) | Green.Of(Source[1]) | Blue.Of(Source[2]);
      if (Direct)
        Row[X] = static_cast<uint32_t>(Pixel);
      else
        XPutPixel(Image, X, Y, Pixel);
    }
  }
  return Image;
}

// The title as window managers read it, in both the old and the UTF-8 property.
void SetTitle(Display* Connection, Window Shown, const char* Title) {
  const auto* Bytes = reinterpret_cast<const unsigned char*>(Title);
  const int Length = static_cast<int>(std::strlen(Title));
  XChangeProperty(Connection, Shown, XA_WM_NAME, XA_STRING, 8, PropModeReplace, Bytes, Length);
  XChangeProperty(Connection, Shown, XInternAtom(Connection, "_NET_WM_NAME", False),
                  XInternAtom(Connection, "UTF8_STRING", False), 8, PropModeReplace, Bytes, Length);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: xlib_floor_window PICTURE.jpg CAPTION\n");
    return 2;
  }
  Display* Connection = XOpenDisplay(nullptr);
  if (!Connection) {
    std::fprintf(stderr, "xlib_floor_window: cannot open display \"%s\"\n", XDisplayName(nullptr));
    return 1;
  }
  TRgbPicture Picture;
  if (!ReadJpeg(argv[1], Picture)) {
    std::fprintf(stderr, "xlib_floor_window: cannot read %s\n", argv[1]);
    return 1;
  }
  const int Screen = DefaultScreen(Connection);
  Visual* Shown = DefaultVisual(Connection, Screen);
  const int Depth = DefaultDepth(Connection, Screen);
  XImage* Image = MakeImage(Connection, Shown, Depth, Picture);
  XftFont* Font = XftFontOpen(Connection, Screen, XFT_FAMILY, XftTypeString, "sans-serif",
                              XFT_PIXEL_SIZE, XftTypeDouble, CaptionPixels, nullptr);
  if (!Image || !Font) {
    std::fprintf(stderr, "xlib_floor_window: no image or no font\n");
    return 1;
  }

  XSetWindowAttributes Attributes{};
  Attributes.background_pixmap = None;
  Attributes.event_mask = ExposureMask;
  const Window Main = XCreateWindow(Connection, RootWindow(Connection, Screen),
                                    (DisplayWidth(Connection, Screen) - WindowWidth) / 2,
                                    (DisplayHeight(Connection, Screen) - WindowHeight) / 2,
                                    WindowWidth, WindowHeight, 0, Depth, InputOutput, Shown,
                                    CWBackPixmap | CWEventMask, &Attributes);
  SetTitle(Connection, Main, argv[2]);
  const GC Context = XCreateGC(Connection, Main, 0, nullptr);
  XftDraw* Drawing = XftDrawCreate(Connection, Main, Shown, DefaultColormap(Connection, Screen));
  XftColor White;
  const XRenderColor Opaque = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
  XftColorAllocValue(Connection, Shown, DefaultColormap(Connection, Screen), &Opaque, &White);
  XMapWindow(Connection, Main);

  // The program runs until it is ended: the probe ends it once it has its frame.
  for (;;) {
    XEvent Event;
    XNextEvent(Connection, &Event);
    if (Event.type != Expose || Event.xexpose.count != 0) continue;
    XPutImage(Connection, Main, Context, Image, 0, 0, 0, 0, Picture.Width, Picture.Height);
    XftDrawStringUtf8(Drawing, &White, Font, CaptionMargin, CaptionMargin + Font->ascent,
                      reinterpret_cast<const FcChar8*>(argv[2]),
                      static_cast<int>(std::strlen(argv[2])));
    XFlush(Connection);
  }
}
