/*
 * Puts FLTK's process-wide defaults and the designer's widgets into one look at a TChromeScale.
 * ApplyDesignLook sets the global colours, fonts and dialog settings. The Style functions restyle
 * stock widgets. The TLook classes set their colours in their constructors and paint themselves in
 * draw(). Every length goes through the scale: at a factor of 2 the text is Scale(13) pixels
 * rather than 13. Each custom draw() greys its ink with fl_inactive while active_r() is false, so
 * deactivating a parent group greys these fields too.
 */
#include "fltk_DesignLook.h"

#include <FL/Fl.H>
#include <FL/Fl_File_Chooser.H>
#include <FL/Fl_Tooltip.H>
#include <FL/fl_ask.H>
#include <FL/fl_draw.H>

#include <algorithm>

namespace {

constexpr Fl_Color FieldColour = LookRgb(255, 255, 255);
constexpr Fl_Color HintColour = LookRgb(150, 150, 150);
constexpr Fl_Color TooltipColour = LookRgb(255, 255, 255);

// A weight of 0.35 gives 35% accent and 65% white. It serves as the selection colour of text,
// browser rows and FL_SELECTION_COLOR.
Fl_Color SelectionBackground() {
  return fl_color_average(AccentColour, FL_WHITE, 0.35f);
}

// Sets only the label. Each caller sets its own text font, because Fl_Widget has no text font of
// its own.
void StyleText(Fl_Widget& Widget, const TChromeScale& Scale) {
  Widget.labelfont(InterfaceFont());
  Widget.labelsize(Scale.FontSize());
  Widget.labelcolor(TextColour);
}

}  // namespace

void ApplyDesignLook(const TChromeScale& Scale) {
  // FLTK's defaults, which its own dialogs and the file chooser draw with.
  Fl::background(246, 246, 246);
  Fl::background2(255, 255, 255);
  Fl::foreground(32, 32, 32);
  // FL_SELECTION_COLOR is an entry in FLTK's colour map, so every widget and dialog that selects
  // with it changes at once.
  Fl::set_color(FL_SELECTION_COLOR, SelectionBackground());
  Fl::scrollbar_size(Scale(14));
  // FL_NORMAL_SIZE is read as the default size by widgets made afterwards, which is why this runs
  // before the window is built.
  FL_NORMAL_SIZE = Scale.FontSize();
  fl_message_font(InterfaceFont(), Scale.FontSize());
  Fl_Tooltip::font(InterfaceFont());
  Fl_Tooltip::size(Scale(12));
  Fl_Tooltip::color(TooltipColour);
  Fl_Tooltip::textcolor(TextColour);
  // Sorts the chooser's names without regard to case and with digits by value, so "file2" comes
  // before "file10".
  Fl_File_Chooser::sort = fl_casenumericsort;
}

void StyleMenuBar(Fl_Menu_Bar& Bar, const TChromeScale& Scale) {
  Bar.box(FL_FLAT_BOX);
  Bar.down_box(FL_FLAT_BOX);
  Bar.color(WindowColour);
  Bar.selection_color(AccentColour);
  Bar.textfont(InterfaceFont());
  Bar.textsize(Scale.FontSize());
  Bar.textcolor(TextColour);
}

TLookChoice::TLookChoice(int X, int Y, int W, int H, const char* Label, const TChromeScale& Scale)
    : Fl_Choice(X, Y, W, H, Label) {
  StyleText(*this, Scale);
  box(RoundedBox());
  down_box(FL_FLAT_BOX);
  color(FieldColour);
  selection_color(AccentColour);
  textfont(InterfaceFont());
  textsize(Scale.FontSize());
  textcolor(TextColour);
}

void TLookChoice::draw() {
  // Paints the whole widget itself instead of calling Fl_Choice::draw, so the rounded box type is
  // what shows.
  const Fl_Color Ink = active_r() ? TextColour : fl_inactive(TextColour);
  draw_box(box(), x(), y(), w(), h(), active_r() ? color() : fl_inactive(color()));
  if (Fl::focus() == this) {
    // The focus ring is one pixel inside the box, in a colour 55% accent and 45% field.
    fl_color(fl_color_average(AccentColour, color(), 0.55f));
    fl_rect(x() + 1, y() + 1, w() - 2, h() - 2);
  }
  // With h = 26 the chevron's half-width is 26/6 = 4 and its centre is 13 pixels in from the right
  // edge. The line width is max(1, 26/14) = 1.
  const int Chevron = std::max(3, h() / 6);
  const int CentreX = x() + w() - h() / 2, CentreY = y() + h() / 2;
  fl_color(Ink);
  fl_line_style(FL_SOLID | FL_CAP_ROUND | FL_JOIN_ROUND, std::max(1, h() / 14));
  fl_line(CentreX - Chevron, CentreY - Chevron / 2, CentreX, CentreY + Chevron / 2,
          CentreX + Chevron, CentreY - Chevron / 2);
  // Resets the line style so that the wide, round-capped pen does not carry over into later
  // drawing.
  fl_line_style(0);
  // mvalue() is null while the value is -1, as Refresh sets it when kinds differ; then only the
  // box and chevron show.
  if (const Fl_Menu_Item* Item = mvalue()) {
    // The clip leaves out the h-wide square on the right, so a long item never runs over the
    // chevron.
    fl_push_clip(x() + 2, y(), w() - h() - 2, h());
    fl_font(textfont(), textsize());
    fl_draw(Item->label(), x() + Fl::box_dx(box()) + 3, y(), w() - h(), h(), FL_ALIGN_LEFT);
    fl_pop_clip();
  }
  // Draws the outside label, such as "Kind" left of the field.
  draw_label();
}

void StyleBrowser(Fl_Browser_& Browser, const TChromeScale& Scale) {
  StyleText(Browser, Scale);
  Browser.box(RoundedBox());
  Browser.color(FieldColour);
  Browser.selection_color(SelectionBackground());
  Browser.textfont(InterfaceFont());
  Browser.textsize(Scale.FontSize());
  Browser.textcolor(TextColour);
}

void StyleLabel(Fl_Widget& Widget, const TChromeScale& Scale) {
  StyleText(Widget, Scale);
  Widget.color(WindowColour);
}

TLookInput::TLookInput(int X, int Y, int W, int H, const char* Label, const TChromeScale& Scale)
    : Fl_Input(X, Y, W, H, Label) {
  StyleText(*this, Scale);
  box(RoundedBox());
  color(FieldColour);
  selection_color(SelectionBackground());
  cursor_color(AccentColour);
  textfont(InterfaceFont());
  textsize(Scale.FontSize());
  textcolor(TextColour);
}

// Refresh sets every field's hint on each call, so an unchanged hint costs no redraw.
void TLookInput::SetHint(const std::string& Text) {
  if (Hint == Text) return;
  Hint = Text;
  redraw();
}

void TLookInput::draw() {
  Fl_Input::draw();
  // The hint is drawn over what Fl_Input drew, only while the field is empty and unfocused.
  // Clicking into the field removes it.
  if (Hint.empty() || size() > 0 || Fl::focus() == this) return;
  fl_push_clip(x() + Fl::box_dx(box()), y() + Fl::box_dy(box()), w() - Fl::box_dw(box()),
               h() - Fl::box_dh(box()));
  fl_font(textfont(), textsize());
  fl_color(active_r() ? HintColour : fl_inactive(HintColour));
  // The 3-pixel inset matches TLookChoice's text, so hints and values line up.
  fl_draw(Hint.c_str(), x() + Fl::box_dx(box()) + 3, y(), w(), h(), FL_ALIGN_LEFT);
  fl_pop_clip();
}

TLookCheckButton::TLookCheckButton(int X, int Y, int W, int H, const char* Label,
                                   const TChromeScale& Scale)
    : Fl_Button(X, Y, W, H, Label) {
  StyleText(*this, Scale);
  type(FL_TOGGLE_BUTTON);
  box(FL_FLAT_BOX);  // drawn whole each time, so that no old focus ring stays
  color(WindowColour);
  align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
}

void TLookCheckButton::draw() {
  draw_box();
  // At h = 26 the square's side is 17 and BoxY is y + 4. The tick's width is max(2, 17/8) = 2.
  const int Side = std::max(8, h() * 2 / 3);
  const int BoxX = x() + 2, BoxY = y() + (h() - Side) / 2;
  const bool Checked = value() != 0;
  const Fl_Color Fill = Checked ? AccentColour : FL_WHITE;
  draw_box(RoundedBox(), BoxX, BoxY, Side, Side, active_r() ? Fill : fl_inactive(Fill));
  if (Fl::focus() == this && visible_focus()) {
    fl_color(fl_color_average(AccentColour, color(), 0.55f));
    fl_rect(BoxX - 2, BoxY - 2, Side + 4, Side + 4);
  }
  if (Checked) {
    fl_color(FL_WHITE);
    fl_line_style(FL_SOLID | FL_CAP_ROUND | FL_JOIN_ROUND, std::max(2, Side / 8));
    // For a side of 17 the tick runs through (4, 8), (7, 12) and (12, 4) from the square's corner.
    fl_line(BoxX + Side / 4, BoxY + Side / 2, BoxX + Side * 5 / 12, BoxY + Side * 3 / 4,
            BoxX + Side * 3 / 4, BoxY + Side / 4);
    fl_line_style(0);
  }
  // The label colour is swapped only while drawing and then put back, so the stored colour stays
  // TextColour.
  const Fl_Color Kept = labelcolor();
  labelcolor(active_r() ? TextColour : fl_inactive(TextColour));
  // The label starts half a side past the square: x + 2 + 17 + 8 = x + 27 at side 17.
  const int LabelX = BoxX + Side + Side / 2;
  draw_label(LabelX, y(), x() + w() - LabelX, h(), align());
  labelcolor(Kept);
}

TToolButton::TToolButton(int X, int Y, int Size, TToolIcon Icon)
    : TLookButton(X, Y, Size, Size), Icon(Icon) {
  color(WindowColour);
  visible_focus(0);  // the canvas keeps the keys
}

void TToolButton::draw() {
  // Hover or press paints TLookButton's own face; otherwise a flat box in the window's colour
  // leaves the button invisible behind its icon.
  const TButtonState Now = State();
  if (Now.Hovered || Now.Pressed)
    TLookButton::draw();
  else
    draw_box(FL_FLAT_BOX, WindowColour);
  // A 30-pixel button gets a padding of 5 and a 20-pixel icon.
  const int Padding = w() / 6;
  DrawToolIcon(Icon, x() + Padding, y() + Padding, w() - 2 * Padding, active_r() != 0);
}
