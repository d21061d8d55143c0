/*
 * Feeds made-up keys, clicks and close requests to FLTK and works a modal window from timers. Keys
 * and pointer events fill FLTK's event globals, then go straight to Fl::handle on the window. The
 * close box instead goes through the X server as a WM_PROTOCOLS message. TModalDriver's
 * constructor arms two timeouts: one runs a step every StepPause seconds, the other ends the modal
 * window at the time limit. The destructor removes both.
 */
#include "InjectedInput.h"

#include <FL/Fl.H>
#include <FL/x.H>

#include <cstring>

namespace {

constexpr double StepPause = 0.05;

// Only these four keys carry text; any other key, arrows included, gets an empty string, so
// e_length is zero.
const char* TextOf(int Key) {
  switch (Key) {
    case FL_Enter:
      return "\r";
    case FL_Escape:
      return "\033";
    case FL_Tab:
      return "\t";
    case ' ':
      return " ";
    default:
      return "";
  }
}

// Root coordinates are the window's position plus X, Y, so handlers that read either pair agree.
void PointerEvent(Fl_Window& Window, int Event, int X, int Y, int State) {
  Fl::e_x = X;
  Fl::e_y = Y;
  Fl::e_x_root = Window.x() + X;
  Fl::e_y_root = Window.y() + Y;
  Fl::e_keysym = FL_Button + FL_LEFT_MOUSE;
  Fl::e_state = State;
  Fl::e_clicks = 0;
  Fl::e_is_click = 1;
  Fl::handle(Event, &Window);
}

}  // namespace

void PressKey(Fl_Window& Window, int Key, int State) {
  Fl::e_keysym = Key;
  Fl::e_state = State;
  Fl::e_text = const_cast<char*>(TextOf(Key));
  Fl::e_length = static_cast<int>(std::strlen(Fl::e_text));
  Fl::handle(FL_KEYBOARD, &Window);
}

void ClickAt(Fl_Window& Window, int X, int Y) {
  // Move, then press with FL_BUTTON1 in the state, then release with no button, all at one point.
  PointerEvent(Window, FL_MOVE, X, Y, 0);
  PointerEvent(Window, FL_PUSH, X, Y, FL_BUTTON1);
  PointerEvent(Window, FL_RELEASE, X, Y, 0);
}

void HoldPointerAt(Fl_Window& Window, int X, int Y) {
  PointerEvent(Window, FL_PUSH, X, Y, FL_BUTTON1);
}

void ReleasePointerAt(Fl_Window& Window, int X, int Y) {
  PointerEvent(Window, FL_RELEASE, X, Y, 0);
}

void ClickOn(Fl_Widget& Widget) {
  // The widget's x and y are window coordinates: one at 10,20 sized 100x30 is clicked at 60,35.
  ClickAt(*Widget.window(), Widget.x() + Widget.w() / 2, Widget.y() + Widget.h() / 2);
}

void PressCloseBox(Fl_Window& Window) {
  // Sent through the X server, so it arrives only when the event loop next reads the display.
  XEvent Event{};
  Event.xclient.type = ClientMessage;
  Event.xclient.window = fl_xid(&Window);
  Event.xclient.message_type = XInternAtom(fl_display, "WM_PROTOCOLS", False);
  Event.xclient.format = 32;
  Event.xclient.data.l[0] = static_cast<long>(XInternAtom(fl_display, "WM_DELETE_WINDOW", False));
  Event.xclient.data.l[1] = CurrentTime;
  XSendEvent(fl_display, fl_xid(&Window), False, NoEventMask, &Event);
  XFlush(fl_display);
}

void GiveFocus(Fl_Window& Window) {
  Fl::handle(FL_FOCUS, &Window);
}

TModalDriver::TModalDriver(std::vector<TStep> Steps, double TimeLimit) : Steps(std::move(Steps)) {
  Fl::add_timeout(StepPause, RunNextStep, this);
  Fl::add_timeout(TimeLimit, EndAtTimeLimit, this);
}

TModalDriver::~TModalDriver() {
  Fl::remove_timeout(RunNextStep, this);
  Fl::remove_timeout(EndAtTimeLimit, this);
}

void TModalDriver::RunNextStep(void* Data) {
  auto& Driver = *static_cast<TModalDriver*>(Data);
  // Once every step ran, the timer is not armed again.
  if (Driver.AllStepsRan()) return;
  Fl_Window* Modal = Fl::modal();
  // A pass with no visible modal window runs nothing and retries after StepPause; at most one step
  // runs per pass.
  if (Modal && Modal->visible()) Driver.Steps[Driver.NextStep++](*Modal);
  Fl::repeat_timeout(StepPause, RunNextStep, Data);
}

void TModalDriver::EndAtTimeLimit(void* Data) {
  auto& Driver = *static_cast<TModalDriver*>(Data);
  // Steps stop first. HitTimeLimit is set only if a modal window was still up.
  Fl::remove_timeout(RunNextStep, Data);
  if (Fl_Window* Modal = Fl::modal()) {
    Driver.HitTimeLimit = true;
    Modal->hide();
  }
}
