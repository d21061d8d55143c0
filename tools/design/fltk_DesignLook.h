// The designer's widgets in the launcher's look (fltk_Look.h) and at the display's
// scale. FLTK 1.3 has no scaling of its own: every size and font is one length in units
// of a 96-dpi display, multiplied by the scale as the window is laid out.
#pragma once

#include <FL/Fl_Browser_.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Menu_Bar.H>

#include <string>

#include "DisplayScale.h"
#include "fltk_DesignIcons.h"
#include "fltk_Look.h"

// Lengths of the chrome in pixels: units of a 96-dpi display times the scale.
class TChromeScale {
 public:
  explicit TChromeScale(double Factor = 1) : Factor(Factor) {}
  double Factor;
  int operator()(int Units) const { return ScaledLength(Factor, Units); }
  // The interface text's size in pixels.
  int FontSize() const { return (*this)(13); }
};

// Colours, fonts, tooltips and the dialogs of the whole designer (fl_choice, the file
// chooser) in the look, at Scale. Called once, before the window is made.
void ApplyDesignLook(const TChromeScale& Scale);

// Each in the look, its text at Scale.
void StyleMenuBar(Fl_Menu_Bar& Bar, const TChromeScale& Scale);
void StyleBrowser(Fl_Browser_& Browser, const TChromeScale& Scale);
void StyleLabel(Fl_Widget& Widget, const TChromeScale& Scale);

// A text field in the look that shows a grey hint ("mixed") while it is empty and not
// being typed in.
class TLookInput : public Fl_Input {
 public:
  TLookInput(int X, int Y, int W, int H, const char* Label, const TChromeScale& Scale);
  void SetHint(const std::string& Text);

 protected:
  void draw() override;

 private:
  std::string Hint;
};

// A drop-down choice in the look: a rounded field with a chevron. FLTK's own draws a
// sunken box whatever its box type.
class TLookChoice : public Fl_Choice {
 public:
  TLookChoice(int X, int Y, int W, int H, const char* Label, const TChromeScale& Scale);

 protected:
  void draw() override;
};

// A check box in the look: a rounded square, filled with the accent colour and ticked
// while checked.
class TLookCheckButton : public Fl_Button {
 public:
  TLookCheckButton(int X, int Y, int W, int H, const char* Label, const TChromeScale& Scale);

 protected:
  void draw() override;
};

// A toolbar button that shows a drawn icon; flat until the pointer is over it.
class TToolButton : public TLookButton {
 public:
  TToolButton(int X, int Y, int Size, TToolIcon Icon);

 protected:
  void draw() override;

 private:
  TToolIcon Icon;
};
