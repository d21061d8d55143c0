#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>

#include "DisplayScale.h"
#include "UAnsiText.h"
#include "UCenterForm.h"
#include "fltk_Widgets.h"

namespace {

constexpr int TextSize = 14;
constexpr int Margin = 16;
constexpr int IconSize = 32;
constexpr int ButtonWidth = 88;
constexpr int ButtonHeight = 28;

// The stop sign of the error report: a white cross on a red disc.
class TStopIcon : public Fl_Widget {
 public:
  TStopIcon(int X, int Y, int Size) : Fl_Widget(X, Y, Size, Size) {}
  void draw() override {
    fl_color(fl_rgb_color(204, 0, 0));
    fl_pie(x(), y(), w(), h(), 0, 360);
    fl_color(FL_WHITE);
    fl_line_style(FL_SOLID | FL_CAP_ROUND, std::max(1, w() / 8));
    const int Inset = w() / 3;
    fl_line(x() + Inset, y() + Inset, x() + w() - Inset, y() + h() - Inset);
    fl_line(x() + w() - Inset, y() + Inset, x() + Inset, y() + h() - Inset);
    fl_line_style(0);
  }
};

void CloseWindow(Fl_Widget* Widget, void*) {
  (Widget->window() ? Widget->window() : static_cast<Fl_Window*>(Widget))->hide();
}

}  // namespace

// The texts may hold paths from the description, in Windows-1252; FLTK draws UTF-8.
// Its sizes are those of a 96-dpi display, drawn at the display's scale.
std::unique_ptr<Fl_Window> MakeMessageWindow(const TMessageBox& Box) {
  const double Scale = FltkDisplayScale();
  const int TextSize = ScaledLength(Scale, ::TextSize);
  const int Margin = ScaledLength(Scale, ::Margin);
  const int IconSize = ScaledLength(Scale, ::IconSize);
  const int ButtonWidth = ScaledLength(Scale, ::ButtonWidth);
  const int ButtonHeight = ScaledLength(Scale, ::ButtonHeight);
  const std::string Text = AnsiToUtf8(Box.Text);
  fl_font(FL_HELVETICA, TextSize);
  int TextWidth = 0;
  int TextHeight = 0;
  fl_measure(Text.c_str(), TextWidth, TextHeight, 0);
  const int TextLeft = Margin + (Box.Kind == mkErrorReport ? IconSize + Margin : 0);
  const int BodyHeight = std::max(TextHeight, Box.Kind == mkErrorReport ? IconSize : 0);
  const int Width = std::max(TextLeft + TextWidth + Margin, ButtonWidth + 2 * Margin);
  const int Height = Margin + BodyHeight + Margin + ButtonHeight + Margin;

  Fl_Group::current(nullptr);
  auto Window = std::make_unique<Fl_Window>(Width, Height);
  Window->copy_label(AnsiToUtf8(Box.Caption).c_str());
  Window->callback(CloseWindow);  // the close box and Escape answer OK, the only answer
  if (Box.Kind == mkErrorReport) new TStopIcon(Margin, Margin, IconSize);
  auto* TextBox = new Fl_Box(TextLeft, Margin, TextWidth, BodyHeight);
  TextBox->copy_label(Text.c_str());
  TextBox->labelsize(TextSize);
  TextBox->labeltype(LiteralLabel());
  TextBox->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
  auto* Ok = new Fl_Button((Width - ButtonWidth) / 2, Height - Margin - ButtonHeight, ButtonWidth,
                           ButtonHeight, "OK");
  Ok->labelsize(TextSize);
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
