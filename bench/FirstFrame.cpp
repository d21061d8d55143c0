// Times a program from its start to its first complete frame on the X server, from
// outside: nothing in the program is changed or asked to report.
//
//   first_frame --save FRAME.ppm -- PROGRAM [ARGUMENT...]
//       waits until the program's window has stayed still for a while and saves what
//       it shows: the frame that later runs are timed to.
//   first_frame --match FRAME.ppm -- PROGRAM [ARGUMENT...]
//       times the program from its start until its window shows that frame.
//
// --trace after the frame's name also writes to stderr when the window was mapped and
// changed, and how many pixels of each grab differed from the frame.
// Both print "milliseconds=<time from the start to the frame> peak_kb=<most memory the
// program had held by then>" and end the program; when saving, the time is that of the
// still frame, settling included. Run it on a display of its own without a window
// manager: the first top-level window mapped after the start is taken as the program's.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

// How long a window must stay unchanged before its frame counts as the settled one.
constexpr int SettleMilliseconds = 1500;
constexpr int GiveUpMilliseconds = 30000;
// How often the window is grabbed while it reports no change.
constexpr int PollMilliseconds = 20;
// A pixel counts as different when a channel is off by more than this, and a frame
// matches when no more than one pixel in MatchSlack differs: decoders and scalers
// agree to the last bit from run to run, so this only absorbs nothing but noise.
constexpr int ChannelTolerance = 32;
constexpr long MatchSlack = 2000;

struct TFrame {
  int Width = 0;
  int Height = 0;
  std::vector<uint32_t> Pixels;  // 0x00RRGGBB, rows top to bottom
};

double NowMilliseconds() {
  timespec Now;
  clock_gettime(CLOCK_MONOTONIC, &Now);
  return Now.tv_sec * 1e3 + Now.tv_nsec / 1e6;
}

bool GrabFailed = false;
double Started = 0;
bool Tracing = false;

// With --trace, what the probe saw and when, to stderr: for finding out where a
// program's start-up time goes.
void TraceEvent(double At, const char* Format, long Number) {
  if (!Tracing) return;
  std::fprintf(stderr, "%9.3f ms  ", At - Started);
  std::fprintf(stderr, Format, Number);
  std::fputc('\n', stderr);
}

int NoteGrabFailure(Display*, XErrorEvent*) {
  GrabFailed = true;
  return 0;
}

// The window's contents at Width x Height. False while the window is smaller than
// that or already gone.
bool Grab(Display* Connection, Window Target, int Width, int Height, TFrame& Frame) {
  GrabFailed = false;
  XErrorHandler Previous = XSetErrorHandler(NoteGrabFailure);
  XImage* Image = XGetImage(Connection, Target, 0, 0, Width, Height, AllPlanes, ZPixmap);
  XSync(Connection, False);
  XSetErrorHandler(Previous);
  if (!Image || GrabFailed) {
    if (Image) XDestroyImage(Image);
    return false;
  }
  Frame.Width = Width;
  Frame.Height = Height;
  Frame.Pixels.resize(static_cast<std::size_t>(Width) * Height);
  // 32-bit pixels in the machine's own byte order are copied row by row; other
  // layouts go through XGetPixel, which is many times slower.
  const int HostOrder = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
  const bool Direct = Image->bits_per_pixel == 32 && Image->byte_order == HostOrder;
  for (int Y = 0; Y < Height; ++Y) {
    uint32_t* Row = &Frame.Pixels[static_cast<std::size_t>(Y) * Width];
    if (Direct) {
      std::memcpy(Row, Image->data + static_cast<std::size_t>(Y) * Image->bytes_per_line,
                  static_cast<std::size_t>(Width) * 4);
      for (int X = 0; X < Width; ++X) Row[X] &= 0xFFFFFF;
    } else {
      for (int X = 0; X < Width; ++X) Row[X] = XGetPixel(Image, X, Y) & 0xFFFFFF;
    }
  }
  XDestroyImage(Image);
  return true;
}

bool GrabWhole(Display* Connection, Window Target, TFrame& Frame) {
  XWindowAttributes Attributes;
  if (!XGetWindowAttributes(Connection, Target, &Attributes)) return false;
  return Grab(Connection, Target, Attributes.width, Attributes.height, Frame);
}

// The number of pixels that differ, or -1 when the sizes do.
long CountDifferent(const TFrame& Shown, const TFrame& Expected) {
  if (Shown.Width != Expected.Width || Shown.Height != Expected.Height) return -1;
  long Different = 0;
  for (std::size_t Index = 0; Index < Expected.Pixels.size(); ++Index) {
    for (int Shift : {0, 8, 16}) {
      int Difference = static_cast<int>((Shown.Pixels[Index] >> Shift) & 0xFF) -
                       static_cast<int>((Expected.Pixels[Index] >> Shift) & 0xFF);
      if (std::abs(Difference) > ChannelTolerance) {
        ++Different;
        break;
      }
    }
  }
  return Different;
}

bool Matches(long Different, const TFrame& Expected) {
  return Different >= 0 && Different <= static_cast<long>(Expected.Pixels.size()) / MatchSlack;
}

bool WritePpm(const std::string& Name, const TFrame& Frame) {
  std::ofstream File(Name, std::ios::binary);
  File << "P6\n" << Frame.Width << " " << Frame.Height << "\n255\n";
  for (uint32_t Pixel : Frame.Pixels) {
    const char Rgb[3] = {static_cast<char>(Pixel >> 16), static_cast<char>(Pixel >> 8),
                         static_cast<char>(Pixel)};
    File.write(Rgb, 3);
  }
  return static_cast<bool>(File);
}

// Reads a binary PPM as WritePpm writes it (no comments, maximum 255).
bool ReadPpm(const std::string& Name, TFrame& Frame) {
  std::ifstream File(Name, std::ios::binary);
  std::string Magic;
  int Maximum = 0;
  if (!(File >> Magic >> Frame.Width >> Frame.Height >> Maximum) || Magic != "P6" ||
      Maximum != 255 || Frame.Width <= 0 || Frame.Height <= 0)
    return false;
  File.get();
  Frame.Pixels.resize(static_cast<std::size_t>(Frame.Width) * Frame.Height);
  for (uint32_t& Pixel : Frame.Pixels) {
    unsigned char Rgb[3];
    if (!File.read(reinterpret_cast<char*>(Rgb), 3)) return false;
    Pixel = (Rgb[0] << 16) | (Rgb[1] << 8) | Rgb[2];
  }
  return true;
}

// The most memory the process has held, from the kernel's high-water mark.
long PeakKilobytes(pid_t Process) {
  // Xlib defines Status as a macro, hence the longer name.
  std::ifstream StatusFile("/proc/" + std::to_string(Process) + "/status");
  std::string Line;
  while (std::getline(StatusFile, Line)) {
    if (Line.rfind("VmHWM:", 0) == 0) return std::atol(Line.c_str() + 6);
  }
  return -1;
}

// Waits up to Milliseconds for an event; true when one is queued.
bool WaitForEvent(Display* Connection, int Milliseconds) {
  if (XPending(Connection)) return true;
  pollfd Wait{ConnectionNumber(Connection), POLLIN, 0};
  if (poll(&Wait, 1, Milliseconds) <= 0) return false;
  return XPending(Connection) > 0;
}

bool Exited(pid_t Process) {
  return waitpid(Process, nullptr, WNOHANG) == Process;
}

// The first top-level window that is mapped, or None when the program ends or the
// time runs out first.
Window WaitForMappedWindow(Display* Connection, pid_t Process, double Deadline) {
  while (NowMilliseconds() < Deadline) {
    if (!WaitForEvent(Connection, 50)) {
      if (Exited(Process)) return None;
      continue;
    }
    XEvent Event;
    XNextEvent(Connection, &Event);
    if (Event.type == MapNotify && !Event.xmap.override_redirect) {
      TraceEvent(NowMilliseconds(), "window 0x%lx mapped", static_cast<long>(Event.xmap.window));
      return Event.xmap.window;
    }
  }
  return None;
}

// Reports the next change of the window's contents as a DamageNotify event. Takes the
// reported damage back, so that a later change is reported again.
class TDamageWatch {
 public:
  TDamageWatch(Display* Connection, Window Target, int EventBase)
      : Connection(Connection),
        EventBase(EventBase),
        Handle(XDamageCreate(Connection, Target, XDamageReportNonEmpty)) {
    XSync(Connection, False);
  }
  ~TDamageWatch() {
    XDamageDestroy(Connection, Handle);
    XSync(Connection, False);
  }

  // True when the window changed within Milliseconds.
  bool WaitForChange(int Milliseconds) {
    const double Deadline = NowMilliseconds() + Milliseconds;
    for (double Left = Milliseconds; Left > 0; Left = Deadline - NowMilliseconds()) {
      if (!WaitForEvent(Connection, static_cast<int>(Left) + 1)) return false;
      XEvent Event;
      XNextEvent(Connection, &Event);
      if (Event.type == EventBase + XDamageNotify) {
        XDamageSubtract(Connection, Handle, None, None);
        TraceEvent(NowMilliseconds(), "window changed", 0);
        return true;
      }
    }
    return false;
  }

 private:
  Display* Connection;
  int EventBase;
  Damage Handle;
};

// Grabs the window each time it changes until it shows Expected. Returns the time it
// did, or a negative number when the deadline came first. The first grab comes right
// after the watch is set, for what was drawn before.
double WaitForFrame(Display* Connection, Window Target, TDamageWatch& Watch, const TFrame& Expected,
                    double Deadline) {
  TFrame Shown;
  do {
    // The frame was complete when the change that led to this grab was reported, so
    // the time of the grab and of the comparison is not counted.
    const double GrabbedAt = NowMilliseconds();
    const long Different = Grab(Connection, Target, Expected.Width, Expected.Height, Shown)
                               ? CountDifferent(Shown, Expected)
                               : -1;
    TraceEvent(GrabbedAt, "grab: %ld pixels differ", Different);
    if (Matches(Different, Expected)) return GrabbedAt;
    // Every change is reported, but under heavy load a frame was once seen to come
    // without a report; the poll bounds what such a frame could add to the time.
    if (!Watch.WaitForChange(PollMilliseconds))
      TraceEvent(NowMilliseconds(), "no change for %ld ms", PollMilliseconds);
  } while (NowMilliseconds() < Deadline);
  return -1;
}

// Waits until the window has not changed for SettleMilliseconds and takes that frame.
double WaitForStillFrame(Display* Connection, Window Target, TDamageWatch& Watch, TFrame& Frame,
                         double Deadline) {
  while (NowMilliseconds() < Deadline) {
    if (!Watch.WaitForChange(SettleMilliseconds))
      return GrabWhole(Connection, Target, Frame) ? NowMilliseconds() : -1;
  }
  return -1;
}

pid_t Start(char** Arguments) {
  pid_t Process;
  if (posix_spawnp(&Process, Arguments[0], nullptr, nullptr, Arguments, environ) != 0) return -1;
  return Process;
}

void Stop(pid_t Process) {
  kill(Process, SIGTERM);
  waitpid(Process, nullptr, 0);
}

int Usage() {
  std::fprintf(stderr,
               "usage: first_frame --save|--match FRAME.ppm [--trace] -- PROGRAM [ARGUMENT...]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) return Usage();
  const std::string Mode = argv[1];
  const std::string FrameFile = argv[2];
  Tracing = std::strcmp(argv[3], "--trace") == 0;
  char** Program = argv + (Tracing ? 5 : 4);
  if ((Mode != "--save" && Mode != "--match") || std::strcmp(Program[-1], "--") != 0 || !*Program)
    return Usage();
  TFrame Expected;
  if (Mode == "--match" && !ReadPpm(FrameFile, Expected)) {
    std::fprintf(stderr, "first_frame: cannot read the frame %s\n", FrameFile.c_str());
    return 1;
  }
  Display* Connection = XOpenDisplay(nullptr);
  int EventBase = 0;
  int ErrorBase = 0;
  if (!Connection || !XDamageQueryExtension(Connection, &EventBase, &ErrorBase)) {
    std::fprintf(stderr, "first_frame: no display with the Damage extension\n");
    return 1;
  }
  XSelectInput(Connection, DefaultRootWindow(Connection), SubstructureNotifyMask);
  XSync(Connection, False);

  Started = NowMilliseconds();
  const double Deadline = Started + GiveUpMilliseconds;
  const pid_t Process = Start(Program);
  if (Process < 0) {
    std::fprintf(stderr, "first_frame: cannot start %s\n", Program[0]);
    return 1;
  }
  const Window Target = WaitForMappedWindow(Connection, Process, Deadline);
  double Shown = -1;
  if (Target != None) {
    TDamageWatch Watch(Connection, Target, EventBase);
    Shown = Mode == "--match" ? WaitForFrame(Connection, Target, Watch, Expected, Deadline)
                              : WaitForStillFrame(Connection, Target, Watch, Expected, Deadline);
  }
  const long Peak = PeakKilobytes(Process);
  Stop(Process);
  if (Shown < 0) {
    std::fprintf(stderr, "first_frame: %s showed no %s frame\n", Program[0],
                 Mode == "--match" ? "matching" : "settled");
    return 1;
  }
  if (Mode == "--save" && !WritePpm(FrameFile, Expected)) {
    std::fprintf(stderr, "first_frame: cannot write %s\n", FrameFile.c_str());
    return 1;
  }
  std::printf("milliseconds=%.3f peak_kb=%ld\n", Shown - Started, Peak);
  XCloseDisplay(Connection);
  return 0;
}
