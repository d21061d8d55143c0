#include "fltk_Dialogs.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>

#include "DisplayScale.h"
#include "UCenterForm.h"
#include "fltk_DisplayScale.h"
#include "fltk_Look.h"
#include "fltk_Text.h"

namespace {

constexpr int TextSize = 14;
constexpr int Margin = 20;
constexpr int IconSize = 32;
constexpr int IconGap = 16;
// About fifty characters: longer texts wrap, as desktop message boxes do.
constexpr int WrapWidth = 360;
constexpr int MinimumWidth = 300;
constexpr int ButtonWidth = 88;
constexpr int ButtonHeight = 30;
// FLTK draws a label aligned left this far inside its box.
constexpr int LabelInset = 3;

// The icon of a kind of message: a white "i" on an accent disc for a message, a white
// cross on a red disc (the stop sign) for the error report.
class TMessageIcon : public Fl_Widget {
 public:
  TMessageIcon(int X, int Y, int Size, TMessageKind Kind)
      : Fl_Widget(X, Y, Size, Size), Kind(Kind) {}

  void draw() override {
    fl_color(Kind == mkErrorReport ? fl_rgb_color(204, 0, 0) : AccentColour);
    fl_pie(x(), y(), w(), h(), 0, 360);
    fl_color(FL_WHITE);
    if (Kind == mkErrorReport)
      DrawCross();
    else
      DrawLetterI();
  }

 private:
  TMessageKind Kind;

  void DrawCross() {
    fl_line_style(FL_SOLID | FL_CAP_ROUND, std::max(1, w() / 8));
    const int Inset = w() / 3;
    fl_line(x() + Inset, y() + Inset, x() + w() - Inset, y() + h() - Inset);
    fl_line(x() + w() - Inset, y() + Inset, x() + Inset, y() + h() - Inset);
    fl_line_style(0);
  }

  void DrawLetterI() {
    const int Stroke = std::max(2, w() / 8);
    const int Left = x() + (w() - Stroke) / 2;
    fl_pie(Left - 1, y() + h() * 3 / 16, Stroke + 2, Stroke + 2, 0, 360);
    fl_rectf(Left, y() + h() * 7 / 16, Stroke, h() * 6 / 16);
  }
};

void CloseWindow(Fl_Widget* Widget, void*) {
  (Widget->window() ? Widget->window() : static_cast<Fl_Window*>(Widget))->hide();
}

}  // namespace

// The icon at the top left, the text beside it, wrapped, and OK at the bottom right.
// The texts may hold paths from the description, in Windows-1252; FLTK draws UTF-8.
// Its sizes are those of a 96-dpi display, drawn at the display's scale.
std::unique_ptr<Fl_Window> MakeMessageWindow(const TMessageBox& Box) {
  const double Scale = FltkDisplayScale();
  const int TextSize = ScaledLength(Scale, ::TextSize);
  const int Margin = ScaledLength(Scale, ::Margin);
  const int IconSize = ScaledLength(Scale, ::IconSize);
  const int ButtonWidth = ScaledLength(Scale, ::ButtonWidth);
  const int ButtonHeight = ScaledLength(Scale, ::ButtonHeight);
  const int IconGap = ScaledLength(Scale, ::IconGap);
  const int WrapWidth = ScaledLength(Scale, ::WrapWidth);
  const int MinimumWidth = ScaledLength(Scale, ::MinimumWidth);
  const std::string& Text = Box.Text;
  fl_font(InterfaceFont(), TextSize);
  int TextWidth = WrapWidth;  // wider only where a word alone is wider
  int TextHeight = 0;
  fl_measure(Text.c_str(), TextWidth, TextHeight, 0);
  const int TextLeft = Margin + IconSize + IconGap;
  const int BodyHeight = std::max(TextHeight, IconSize);
  const int Width = std::max(TextLeft + TextWidth + Margin, MinimumWidth);
  const int ButtonTop = Margin + BodyHeight + Margin;
  const int Height = ButtonTop + ButtonHeight + Margin;

  Fl_Group::current(nullptr);
  auto Window = std::make_unique<Fl_Window>(Width, Height);
  Window->copy_label(Box.Caption.c_str());
  Window->color(WindowColour);
  Window->callback(CloseWindow);  // the close box and Escape answer OK, the only answer
  new TMessageIcon(Margin, Margin, IconSize, Box.Kind);
  auto* TextBox = new Fl_Box(TextLeft - LabelInset, Margin, TextWidth + 2 * LabelInset, BodyHeight);
  TextBox->copy_label(Text.c_str());
  TextBox->labelfont(InterfaceFont());
  TextBox->labelsize(TextSize);
  TextBox->labelcolor(TextColour);
  TextBox->labeltype(LiteralLabel());
  TextBox->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_WRAP);
  auto* Ok =
      new TLookButton(Width - Margin - ButtonWidth, ButtonTop, ButtonWidth, ButtonHeight, "OK");
  Ok->labelfont(InterfaceFont());
  Ok->labelsize(TextSize);
  Ok->SetDefault(true);
  Ok->shortcut(FL_Enter);
  Ok->callback(CloseWindow);
  Window->end();

  const auto Position = CentredOnScreen(Width, Height);
  Window->position(Position.Left, Position.Top);
  Window->set_modal();
  return Window;
}

void ShowMessageBox(const TMessageBox& Box) {
  auto Window = MakeMessageWindow(Box);
  Window->show();
  while (Window->shown()) Fl::wait();
}
