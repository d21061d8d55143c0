/*
 * Gives FLTK a label type that draws and measures text with symbols off, and hands out one FLTK
 * font number per font name, registering each name on first use.
 */
#include "fltk_Text.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <map>

namespace {

void DrawLiteral(const Fl_Label* Label, int X, int Y, int W, int H, Fl_Align Align) {
  fl_font(Label->font, Label->size);
  fl_color(Label->color);
  // The last argument, 0, keeps a leading "@" from being read as a symbol.
  fl_draw(Label->value, X, Y, W, H, Align, Label->image, 0);
}

void MeasureLiteral(const Fl_Label* Label, int& W, int& H) {
  fl_font(Label->font, Label->size);
  fl_measure(Label->value, W, H, 0);
}

}  // namespace

Fl_Labeltype LiteralLabel() {
  static const Fl_Labeltype Type = [] {
    Fl::set_labeltype(FL_FREE_LABELTYPE, DrawLiteral, MeasureLiteral);
    return FL_FREE_LABELTYPE;
  }();
  return Type;
}

Fl_Font FltkFont(const std::string& Name) {
  static std::map<std::string, Fl_Font> Registered;
  if (Name.empty()) return FL_HELVETICA;
  auto Found = Registered.find(Name);
  if (Found != Registered.end()) return Found->second;
  // Numbers follow registration order: the third new name gets FL_FREE_FONT + 2.
  const auto Font = static_cast<Fl_Font>(FL_FREE_FONT + Registered.size());
  // FLTK keeps the pointer: the map's key lives as long as the program.
  const auto& Stored = Registered.emplace(Name, Font).first->first;
  Fl::set_font(Font, Stored.c_str());
  return Font;
}
