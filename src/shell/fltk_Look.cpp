#include "fltk_Look.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>

#include "fltk_ButtonPictures.h"
#include "fltk_Text.h"

namespace {

constexpr int CornerRadius = 4;
constexpr int FocusRingWidth = 2;
constexpr Fl_Color ButtonColour = LookRgb(253, 253, 253);
constexpr Fl_Color HoveredColour = LookRgb(236, 236, 236);
constexpr Fl_Color PressedColour = LookRgb(218, 218, 218);
constexpr Fl_Color IndicatorBorderColour = LookRgb(140, 140, 140);

int RadiusFor(int W, int H) {
  return std::max(0, std::min({CornerRadius, W / 2, H / 2}));
}

// A rectangle with rounded corners of radius R, filled in the current colour.
void FillRounded(int X, int Y, int W, int H, int R) {
  if (W <= 0 || H <= 0) return;
  if (R <= 0) {
    fl_rectf(X, Y, W, H);
    return;
  }
  fl_rectf(X + R, Y, W - 2 * R, H);
  fl_rectf(X, Y + R, R, H - 2 * R);
  fl_rectf(X + W - R, Y + R, R, H - 2 * R);
  const int D = 2 * R;
  fl_pie(X, Y, D, D, 90, 180);
  fl_pie(X + W - D, Y, D, D, 0, 90);
  fl_pie(X, Y + H - D, D, D, 180, 270);
  fl_pie(X + W - D, Y + H - D, D, D, 270, 360);
}

// The border is the box's colour darkened, so that one box type serves every state.
void DrawRoundedBox(int X, int Y, int W, int H, Fl_Color Colour) {
  const int R = RadiusFor(W, H);
  fl_color(fl_color_average(Colour, FL_BLACK, 0.76f));
  FillRounded(X, Y, W, H, R);
  fl_color(Colour);
  FillRounded(X + 1, Y + 1, W - 2, H - 2, std::max(0, R - 1));
}

// The focus ring: a band of the accent colour at the edge of X, Y, W, H, with a light
// gap inside it, so that it shows against an accent-coloured button too.
void DrawFocusRing(int X, int Y, int W, int H, Fl_Color Inside) {
  const int R = RadiusFor(W, H);
  fl_color(AccentColour);
  FillRounded(X, Y, W, H, R);
  fl_color(FL_WHITE);
  FillRounded(X + FocusRingWidth, Y + FocusRingWidth, W - 2 * FocusRingWidth,
              H - 2 * FocusRingWidth, std::max(0, R - FocusRingWidth));
  const int Gap = FocusRingWidth + 1;
  fl_color(Inside);
  FillRounded(X + Gap, Y + Gap, W - 2 * Gap, H - 2 * Gap, std::max(0, R - Gap));
}

Fl_Color FillOf(const TButtonState& State) {
  if (State.Default) {
    if (State.Pressed) return fl_color_average(AccentColour, FL_BLACK, 0.8f);
    if (State.Hovered) return fl_color_average(AccentColour, FL_WHITE, 0.85f);
    return AccentColour;
  }
  if (State.Pressed) return PressedColour;
  if (State.Hovered) return HoveredColour;
  return ButtonColour;
}

// The label in Colour, drawn with the widget's own label type and alignment.
void DrawLabelIn(Fl_Widget& Widget, Fl_Color Colour, int X, int Y, int W, int H) {
  const Fl_Color Kept = Widget.labelcolor();
  Widget.labelcolor(Widget.active_r() ? Colour : fl_inactive(Colour));
  Widget.draw_label(X, Y, W, H, Widget.align());
  Widget.labelcolor(Kept);
}

}  // namespace

// The desktop's interface face: what fontconfig makes of "sans-serif" with the
// desktop's settings. FLTK matches the name as it opens the font, once; finding the
// face by name first would match it twice before the first frame. A leading "B", "I"
// or "P" would make the name bold or italic unless a space comes first.
Fl_Font InterfaceFont() {
  static const Fl_Font Font = FltkFont(" sans-serif");
  return Font;
}

Fl_Boxtype RoundedBox() {
  static const Fl_Boxtype Box = [] {
    Fl::set_boxtype(FL_FREE_BOXTYPE, DrawRoundedBox, 1, 1, 2, 2);
    return FL_FREE_BOXTYPE;
  }();
  return Box;
}

TLookButton::TLookButton(int X, int Y, int W, int H, const char* Label)
    : Fl_Button(X, Y, W, H, Label) {
  box(RoundedBox());
  down_box(RoundedBox());
}

TLookButton::~TLookButton() = default;

void TLookButton::SetPictures(std::unique_ptr<TFltkButtonPictures> NewPictures) {
  Pictures = std::move(NewPictures);
  box(FL_NO_BOX);
  down_box(FL_NO_BOX);
  redraw();
}

void TLookButton::SetCaptionColour(Fl_Color Colour) {
  HasCaptionColour = true;
  CaptionColour = Colour;
  redraw();
}

void TLookButton::SetDefault(bool IsDefault) {
  Default = IsDefault;
  redraw();
}

TButtonState TLookButton::State() {
  return {Hovered, value() != 0, Fl::focus() == this && visible_focus() != 0, Default};
}

int TLookButton::handle(int Event) {
  const TButtonState Before = State();
  if (Event == FL_ENTER || Event == FL_LEAVE) {
    Hovered = Event == FL_ENTER;
    redraw();
  }
  const int Used = Fl_Button::handle(Event);
  // A picture may be transparent: what lies beneath is drawn again before it.
  const TButtonState After = State();
  const bool Changed = Before.Hovered != After.Hovered || Before.Pressed != After.Pressed ||
                       Before.Focused != After.Focused;
  if (Pictures && Changed && window()) window()->damage(FL_DAMAGE_ALL, x(), y(), w(), h());
  return Used;
}

void TLookButton::draw() {
  const TButtonState Now = State();
  if (Pictures) {
    Pictures->Draw(Now, x(), y(), w(), h());
    return;
  }
  const Fl_Color Fill = FillOf(Now);
  if (Now.Focused)
    DrawFocusRing(x(), y(), w(), h(), Fill);
  else
    draw_box(RoundedBox(), Fill);
  const Fl_Color Caption = Now.Default ? FL_WHITE : TextColour;
  DrawLabelIn(*this, HasCaptionColour ? CaptionColour : Caption, x(), y(), w(), h());
}

TLookRadioButton::TLookRadioButton(int X, int Y, int W, int H, const char* Label)
    : Fl_Button(X, Y, W, H, Label) {
  box(FL_FLAT_BOX);  // drawn whole each time, so that no old focus ring stays
  color(WindowColour);
  align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
}

// The indicator is as high as the button less room for the focus ring around it; the
// ring is a lighter accent, so that it shows around a checked indicator too.
void TLookRadioButton::draw() {
  const int Ring = h();
  const int Indicator = std::max(6, Ring - 2 * FocusRingWidth);
  const int RingX = x();
  const int RingY = y() + (h() - Ring) / 2;
  const int IndicatorX = RingX + (Ring - Indicator) / 2;
  const int IndicatorY = RingY + (Ring - Indicator) / 2;
  draw_box();
  if (Fl::focus() == this && visible_focus()) {
    fl_color(fl_color_average(AccentColour, color(), 0.55f));
    fl_pie(RingX, RingY, Ring, Ring, 0, 360);
  }
  const bool Checked = value() != 0;
  fl_color(Checked ? AccentColour : IndicatorBorderColour);
  fl_pie(IndicatorX, IndicatorY, Indicator, Indicator, 0, 360);
  fl_color(Checked ? AccentColour : FL_WHITE);
  fl_pie(IndicatorX + 1, IndicatorY + 1, Indicator - 2, Indicator - 2, 0, 360);
  if (Checked) {
    const int Dot = std::max(2, Indicator / 3);
    fl_color(FL_WHITE);
    fl_pie(IndicatorX + (Indicator - Dot) / 2, IndicatorY + (Indicator - Dot) / 2, Dot, Dot, 0,
           360);
  }
  const int LabelX = RingX + Ring + 4;
  DrawLabelIn(*this, TextColour, LabelX, y(), x() + w() - LabelX, h());
}
