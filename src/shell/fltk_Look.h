// How the FLTK backend draws, as a current Linux desktop does: light flat surfaces,
// slightly rounded push buttons with a thin border, hover and pressed states, a focus
// ring and an accent colour for the default button, text in the desktop's interface
// face. Built from FLTK's own box types and drawing functions.
#pragma once

#include <FL/Enumerations.H>
#include <FL/Fl_Button.H>

#include <memory>

class TFltkButtonPictures;

// The colours of the look.
constexpr Fl_Color LookRgb(unsigned Red, unsigned Green, unsigned Blue) {
  return static_cast<Fl_Color>(Red << 24 | Green << 16 | Blue << 8);
}
constexpr Fl_Color WindowColour = LookRgb(246, 246, 246);
constexpr Fl_Color TextColour = LookRgb(32, 32, 32);
constexpr Fl_Color AccentColour = LookRgb(53, 132, 228);

// The desktop's interface face as fontconfig matches "sans-serif", registered with
// FLTK on first use.
Fl_Font InterfaceFont();

// A flat, rounded box with a thin border a shade darker than its colour.
Fl_Boxtype RoundedBox();

// What a push button shows about itself.
struct TButtonState {
  bool Hovered = false;
  bool Pressed = false;
  bool Focused = false;
  bool Default = false;
};

// A push button drawn in the look: its colours follow its state.
class TLookButton : public Fl_Button {
 public:
  TLookButton(int X, int Y, int W, int H, const char* Label = nullptr);

  ~TLookButton() override;

  // Marked with the accent colour, as the button that Enter presses.
  void SetDefault(bool Default);
  TButtonState State();
  // Drawn as these pictures instead of the look, without a box, so that the window
  // shows through where they are transparent.
  void SetPictures(std::unique_ptr<TFltkButtonPictures> Pictures);
  // The caption's colour instead of the look's.
  void SetCaptionColour(Fl_Color Colour);

  int handle(int Event) override;

 protected:
  void draw() override;

 private:
  bool Hovered = false;
  bool Default = false;
  bool HasCaptionColour = false;
  Fl_Color CaptionColour = 0;
  std::unique_ptr<TFltkButtonPictures> Pictures;
};

// A radio button drawn in the look: a round indicator, filled with the accent colour
// while checked, ringed while focused.
class TLookRadioButton : public Fl_Button {
 public:
  TLookRadioButton(int X, int Y, int W, int H, const char* Label = nullptr);

 protected:
  void draw() override;
};
