// The FLTK widget backend's own view of its windows and controls: the FLTK widget
// behind each, which its other files and the tests look at beyond the seam.
#pragma once

#include <FL/Fl_Widget.H>
#include <FL/Fl_Window.H>

#include "Widgets.h"

// Implemented by every control and window of this backend.
class TFltkWidgetHolder {
 public:
  virtual ~TFltkWidgetHolder() = default;
  virtual Fl_Widget* Widget() = 0;
};

// The FLTK widget behind a control, or the Fl_Window behind a window, of this backend.
Fl_Widget* FltkWidget(TControl& Control);
Fl_Window* FltkWindow(TWindow& Window);
