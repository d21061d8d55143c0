// Times one step of a drag in the Windows menu designer: from the pointer's move to the
// frame it causes being drawn. It opens FOLDER in the designer's own window, as
// `menutool.exe design FOLDER` does, and hands the canvas the mouse messages Windows
// would send: a drag of one control, then of a selection of several.
//
//   win32_designer_drag_benchmark FOLDER [STEPS]
//
// Prints the line of designer_drag_benchmark, its Linux counterpart: "single_ms=...
// group_ms=... single_release_ms=... group_release_ms=... steps=... group=...".
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Application.h"
#include "Picture.h"
#include "UDescriptionRules.h"
#include "UDesignSession.h"
#include "win32_DesignDpi.h"
#include "win32_Designer.h"

namespace {

constexpr int DefaultSteps = 200;
constexpr int GroupSize = 20;
// The drag goes to and fro around where it began, as on Linux.
constexpr int Swing = 40;
constexpr double Period = 96;
constexpr double Pi = 3.14159265358979323846;

double NowMilliseconds() {
  static LARGE_INTEGER Frequency = [] {
    LARGE_INTEGER Value;
    QueryPerformanceFrequency(&Value);
    return Value;
  }();
  LARGE_INTEGER Now;
  QueryPerformanceCounter(&Now);
  return Now.QuadPart * 1e3 / Frequency.QuadPart;
}

double Median(std::vector<double> Values) {
  std::sort(Values.begin(), Values.end());
  const std::size_t Half = Values.size() / 2;
  return Values.size() % 2 ? Values[Half] : (Values[Half - 1] + Values[Half]) / 2;
}

// Handles what is waiting, as the message loop would between two moves of the mouse.
void Settle() {
  MSG Message;
  while (PeekMessageW(&Message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&Message);
    DispatchMessageW(&Message);
  }
}

// Sends a mouse message at a point of the menu in units, and waits until the frame it
// causes is drawn. Answers the time that took.
double Deliver(TWin32DesignCanvas& Canvas, UINT Message, TDesignPoint At, WPARAM Keys = 0) {
  const double Start = NowMilliseconds();
  const int X = Canvas.Margin() + static_cast<int>(std::lround(At.X * Canvas.PixelsPerUnit()));
  const int Y = Canvas.Margin() + static_cast<int>(std::lround(At.Y * Canvas.PixelsPerUnit()));
  SendMessageW(Canvas.Handle(), Message, Keys | (Message == WM_LBUTTONUP ? 0 : MK_LBUTTON),
               MAKELPARAM(X, Y));
  RedrawWindow(GetAncestor(Canvas.Handle(), GA_ROOT), nullptr, nullptr,
               RDW_UPDATENOW | RDW_ALLCHILDREN);
  GdiFlush();
  return NowMilliseconds() - Start;
}

struct TDragTimes {
  std::vector<double> Steps;
  double Release = 0;
};

TDragTimes Drag(TWin32DesignCanvas& Canvas, TDesignPoint From, int Steps) {
  TDragTimes Times;
  Deliver(Canvas, WM_LBUTTONDOWN, From);
  TDesignPoint At = From;
  for (int Step = 1; Step <= Steps; ++Step) {
    const double Angle = 2 * Pi * Step / Period;
    At = {From.X + static_cast<int>(std::lround(Swing * std::sin(Angle))),
          From.Y + static_cast<int>(std::lround(Swing / 2 * std::sin(2 * Angle)))};
    Times.Steps.push_back(Deliver(Canvas, WM_MOUSEMOVE, At));
  }
  Times.Release = Deliver(Canvas, WM_LBUTTONUP, At);
  Settle();
  return Times;
}

TDesignPoint CentreOf(const TButtonInfo& Entry) {
  const TDesignRect Rect = EntryRect(Entry);
  return {Rect.Left + Rect.Width / 2, Rect.Top + Rect.Height / 2};
}

std::size_t CentralEntry(const std::vector<TButtonInfo>& Entries) {
  const auto Distance = [](const TButtonInfo& Entry) {
    const TDesignPoint Centre = CentreOf(Entry);
    return std::abs(Centre.X - ClientWidth / 2) + std::abs(Centre.Y - ClientHeight / 2);
  };
  return static_cast<std::size_t>(
      std::min_element(Entries.begin(), Entries.end(),
                       [&](const auto& A, const auto& B) { return Distance(A) < Distance(B); }) -
      Entries.begin());
}

}  // namespace

int main(int Count, char** Arguments) {
  if (Count < 2) {
    std::fprintf(stderr, "usage: win32_designer_drag_benchmark FOLDER [STEPS]\n");
    return 2;
  }
  const int Steps = Count > 2 ? std::max(1, std::atoi(Arguments[2])) : DefaultSteps;
  TDesignSession Session;
  std::string Problem;
  if (!Session.Open(Arguments[1], Problem)) {
    std::fprintf(stderr, "win32_designer_drag_benchmark: %s\n", Problem.c_str());
    return 1;
  }
  const std::vector<TButtonInfo> Entries = Session.Model().Document().Entries;
  if (Entries.size() < GroupSize) {
    std::fprintf(stderr, "win32_designer_drag_benchmark: the menu needs %d controls\n", GroupSize);
    return 1;
  }
  BecomeDpiAware();
  if (!Application().Initialize()) return 1;
  Application().Title = LauncherTitle;
  KeepLastPicture(true);  // as menutool.exe design does
  TWin32Designer Designer(Session);
  if (!Designer.Show()) return 1;
  Settle();
  TWin32DesignCanvas& Canvas = Designer.DesignCanvas();

  const std::size_t Central = CentralEntry(Entries);
  const TDragTimes Single = Drag(Canvas, CentreOf(Entries[Central]), Steps);
  if (!Session.Model().CanUndo()) {
    std::fprintf(stderr, "win32_designer_drag_benchmark: the drag moved nothing\n");
    return 1;
  }
  const std::vector<TButtonInfo> Moved = Session.Model().Document().Entries;
  const std::size_t Stride = Moved.size() / GroupSize;
  for (std::size_t Index = 0, Added = 0; Added + 1 < GroupSize; Index += Stride + 1) {
    if (Index % Moved.size() == Central) continue;
    const TDesignPoint Centre = CentreOf(Moved[Index % Moved.size()]);
    Deliver(Canvas, WM_LBUTTONDOWN, Centre, MK_SHIFT);
    Deliver(Canvas, WM_LBUTTONUP, Centre, MK_SHIFT);
    ++Added;
  }
  Settle();
  const std::size_t Selected = Session.Model().Selection().Count();
  const TDragTimes Group = Drag(Canvas, CentreOf(Moved[Central]), Steps);

  std::printf(
      "single_ms=%.2f group_ms=%.2f single_release_ms=%.1f group_release_ms=%.1f "
      "steps=%d group=%zu\n",
      Median(Single.Steps), Median(Group.Steps), Single.Release, Group.Release, Steps, Selected);
  // Nothing is saved: the session is dropped with the window.
  Session.Model().MarkSaved();
  return 0;
}
