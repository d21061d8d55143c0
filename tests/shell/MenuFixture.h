// The menu window tests' fixture on the FLTK backend: the shared one, and the
// Fl_Window behind the menu window.
#pragma once

#include "MenuMedium.h"
#include "Screen.h"
#include "fltk_Widgets.h"

class TMenuFixture : public TMenuMedium {
 public:
  Fl_Window& Window() { return *FltkWindow(FormMain->Window()); }

 protected:
  void LetWindowsGo() override { Settle(); }
};
