// The FLTK widget backend's own view of the windows and controls: what its files
// share, and what tests look at beyond the seam (the FLTK widget behind a control).
#pragma once

#include <FL/Fl_Widget.H>
#include <FL/Fl_Window.H>

#include <memory>

#include "Dialogs.h"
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

// The scale of the display the next window goes on: the one overridden, else the X
// resource Xft.dpi over 96 (as GNOME, KDE and Xfce set it), else 1.
double FltkDisplayScale();

// The font of that name, registered with FLTK on first use.
Fl_Font FltkFont(const std::string& Name);

// The label type that draws labels as written: FLTK would otherwise read a leading
// "@" as the name of a symbol.
Fl_Labeltype LiteralLabel();

// The window of a message box, laid out and centred on the screen, not yet shown.
std::unique_ptr<Fl_Window> MakeMessageWindow(const TMessageBox& Box);
