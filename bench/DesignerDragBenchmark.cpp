// Times one step of a drag in the menu designer: from the pointer's move to the frame
// it causes being on the X server. It opens FOLDER in the designer's own window, as
// `menutool design FOLDER` does, and hands the canvas the mouse events FLTK would
// deliver: a drag of one control, then of a selection of several.
//
//   designer_drag_benchmark FOLDER [STEPS]
//
// Prints "single_ms=<median step> group_ms=<median step> single_release_ms=<letting go>
// group_release_ms=<letting go> steps=<steps of each drag> group=<controls in the group>":
// the medians of each drag's steps in milliseconds, and the time of the release that
// ends it, when the designer draws the moved menu anew. Run it on a display of its
// own; the folder's menu needs at least as many controls as the group.
#include <FL/Fl.H>
#include <FL/Fl_Scroll.H>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Application.h"
#include "Picture.h"
#include "UDesignSession.h"
#include "fltk_DesignLook.h"
#include "fltk_Designer.h"
#include "fltk_DisplayScale.h"

// After the designer: Xlib names a type Status, as the designer names its status line.
#include <FL/x.H>

namespace {

constexpr int DefaultSteps = 200;
constexpr int GroupSize = 20;
// The drag goes to and fro around where it began, this far each way, so that the
// dragged controls stay in the window and snapping has edges to find.
constexpr int Swing = 40;
// Steps to a swing there and back; a drag of 200 steps ends away from where it began,
// so that letting go changes the menu.
constexpr double Period = 96;

double NowMilliseconds() {
  timespec Now;
  clock_gettime(CLOCK_MONOTONIC, &Now);
  return Now.tv_sec * 1e3 + Now.tv_nsec / 1e6;
}

double Median(std::vector<double> Values) {
  std::sort(Values.begin(), Values.end());
  const std::size_t Half = Values.size() / 2;
  return Values.size() % 2 ? Values[Half] : (Values[Half - 1] + Values[Half]) / 2;
}

// The designer's canvas: the one widget inside the scrolling area.
Fl_Widget* FindCanvas(Fl_Group& Window) {
  for (int Index = 0; Index < Window.children(); ++Index)
    if (auto* Area = dynamic_cast<Fl_Scroll*>(Window.child(Index)))
      for (int Inner = 0; Inner < Area->children(); ++Inner)
        if (Area->child(Inner) != &Area->scrollbar && Area->child(Inner) != &Area->hscrollbar)
          return Area->child(Inner);
  return nullptr;
}

// Delivers a mouse event at a point of the canvas in menu units (the zoom is 1:1), as
// FLTK does for one from the X server, and waits until the frame it causes is drawn
// and the X server has it. Answers the time that took.
double Deliver(Fl_Window& Window, const Fl_Widget& Canvas, int Event, int X, int Y, int State = 0) {
  const double Start = NowMilliseconds();
  Fl::e_x = Canvas.x() + X;
  Fl::e_y = Canvas.y() + Y;
  Fl::e_x_root = Window.x() + Fl::e_x;
  Fl::e_y_root = Window.y() + Fl::e_y;
  Fl::e_keysym = FL_Button + FL_LEFT_MOUSE;
  Fl::e_state = State | (Event == FL_RELEASE ? 0 : FL_BUTTON1);
  Fl::handle(Event, &Window);
  Fl::flush();
  XSync(fl_display, False);
  return NowMilliseconds() - Start;
}

struct TDragTimes {
  std::vector<double> Steps;
  double Release = 0;
};

// Presses at From, drags to and fro around it in Steps moves, and lets go.
TDragTimes Drag(Fl_Window& Window, const Fl_Widget& Canvas, TDesignPoint From, int Steps) {
  TDragTimes Times;
  Deliver(Window, Canvas, FL_PUSH, From.X, From.Y);
  for (int Step = 1; Step <= Steps; ++Step) {
    const double Angle = 2 * M_PI * Step / Period;
    const int X = From.X + static_cast<int>(std::lround(Swing * std::sin(Angle)));
    const int Y = From.Y + static_cast<int>(std::lround(Swing / 2 * std::sin(2 * Angle)));
    Times.Steps.push_back(Deliver(Window, Canvas, FL_DRAG, X, Y));
  }
  Times.Release =
      Deliver(Window, Canvas, FL_RELEASE, Fl::event_x() - Canvas.x(), Fl::event_y() - Canvas.y());
  return Times;
}

TDesignPoint CentreOf(const TButtonInfo& Entry) {
  const TDesignRect Rect = EntryRect(Entry);
  return {Rect.Left + Rect.Width / 2, Rect.Top + Rect.Height / 2};
}

// The entry nearest the window's centre, so that a drag around it stays inside.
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
    std::fprintf(stderr, "usage: designer_drag_benchmark FOLDER [STEPS]\n");
    return 2;
  }
  const int Steps = Count > 2 ? std::max(1, std::atoi(Arguments[2])) : DefaultSteps;
  TDesignSession Session;
  std::string Problem;
  if (!Session.Open(Arguments[1], Problem)) {
    std::fprintf(stderr, "designer_drag_benchmark: %s\n", Problem.c_str());
    return 1;
  }
  const std::vector<TButtonInfo> Entries = Session.Model().Document().Entries;
  if (Entries.size() < GroupSize) {
    std::fprintf(stderr, "designer_drag_benchmark: the menu needs %d controls\n", GroupSize);
    return 1;
  }
  if (!Application().Initialize()) {
    std::fprintf(stderr, "designer_drag_benchmark: no display\n");
    return 1;
  }
  Application().Title = LauncherTitle;
  KeepLastPicture(true);  // as menutool design does
  const TChromeScale Scale(FltkDisplayScale());
  ApplyDesignLook(Scale);
  TFormDesigner Designer(Session, Scale);
  Designer.show();
  // FLTK draws a window only once the X server has told it that it is exposed, and
  // clears its damage when it has drawn it. The findings and the background under
  // moved controls follow in the next turn of the loop.
  while (Designer.damage()) Fl::wait(0.05);
  Fl::wait(0);
  Fl::flush();
  XSync(fl_display, False);
  Fl_Widget* Canvas = FindCanvas(Designer);
  if (!Canvas) {
    std::fprintf(stderr, "designer_drag_benchmark: the designer has no canvas\n");
    return 1;
  }

  // One control, selected by the press that starts its drag.
  const std::size_t Central = CentralEntry(Entries);
  const TDragTimes Single = Drag(Designer, *Canvas, CentreOf(Entries[Central]), Steps);
  if (!Session.Model().CanUndo()) {
    std::fprintf(stderr, "designer_drag_benchmark: the drag moved nothing\n");
    return 1;
  }

  // A group: the central control and others spread over the menu, added with Shift,
  // then dragged by the central one.
  const std::vector<TButtonInfo> Moved = Session.Model().Document().Entries;
  const std::size_t Stride = Moved.size() / GroupSize;
  for (std::size_t Index = 0, Added = 0; Added + 1 < GroupSize; Index += Stride + 1) {
    if (Index % Moved.size() == Central) continue;
    const TDesignPoint Centre = CentreOf(Moved[Index % Moved.size()]);
    Deliver(Designer, *Canvas, FL_PUSH, Centre.X, Centre.Y, FL_SHIFT);
    Deliver(Designer, *Canvas, FL_RELEASE, Centre.X, Centre.Y, FL_SHIFT);
    ++Added;
  }
  const std::size_t Selected = Session.Model().Selection().Count();
  const TDragTimes Group = Drag(Designer, *Canvas, CentreOf(Moved[Central]), Steps);

  std::printf(
      "single_ms=%.2f group_ms=%.2f single_release_ms=%.1f group_release_ms=%.1f "
      "steps=%d group=%zu\n",
      Median(Single.Steps), Median(Group.Steps), Single.Release, Group.Release, Steps, Selected);
  // Nothing is saved: the session is dropped with the window.
  Session.Model().MarkSaved();
  Designer.hide();
  return 0;
}
