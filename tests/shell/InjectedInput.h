// Keys, clicks and the close box, fed to FLTK the way the display would deliver them,
// and a driver that works a modal window from inside its own event loop.
#pragma once

#include <FL/Fl_Window.H>

#include <functional>
#include <vector>

// A key pressed while Window has the keyboard: FL_Enter, FL_Escape, FL_Tab, ' ' or an
// arrow key, with the modifiers in State (FL_SHIFT).
void PressKey(Fl_Window& Window, int Key, int State = 0);

// A left click at X, Y of Window's client area.
void ClickAt(Fl_Window& Window, int X, int Y);

// A left click in the middle of Widget.
void ClickOn(Fl_Widget& Widget);

// The window manager's request to close Window, as its close box sends it.
void PressCloseBox(Fl_Window& Window);

// Window gets the keyboard focus from the system.
void GiveFocus(Fl_Window& Window);

// Runs Steps, one per pass of the event loop, on the modal window once one is shown.
// Should a modal window still be up after TimeLimit seconds, it is hidden, so that a
// test that waits on it fails instead of hanging. Create it before showing the window.
class TModalDriver {
 public:
  using TStep = std::function<void(Fl_Window& Modal)>;
  explicit TModalDriver(std::vector<TStep> Steps, double TimeLimit = 10);
  ~TModalDriver();
  TModalDriver(const TModalDriver&) = delete;
  TModalDriver& operator=(const TModalDriver&) = delete;

  // Whether every step ran, and whether the time limit had to end the window.
  bool AllStepsRan() const { return NextStep == Steps.size(); }
  bool TimedOut() const { return HitTimeLimit; }

 private:
  std::vector<TStep> Steps;
  std::size_t NextStep = 0;
  bool HitTimeLimit = false;

  static void RunNextStep(void* Driver);
  static void EndAtTimeLimit(void* Driver);
};

// The left button pressed at X, Y of Window's client area and held there, and let go.
void HoldPointerAt(Fl_Window& Window, int X, int Y);
void ReleasePointerAt(Fl_Window& Window, int X, int Y);
