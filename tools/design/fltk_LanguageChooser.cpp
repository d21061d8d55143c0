/*
 * A choice widget that lists the menu's languages, followed by one last item that adds a language.
 * Show rebuilds the items and records the tags and the shown language, and Picked turns a pick
 * into OnChosen or OnNew.
 */
#include "fltk_LanguageChooser.h"

#include "ULanguageNames.h"

TLanguageChooser::TLanguageChooser(int X, int Y, int W, int H, const TChromeScale& Scale)
    : TLookChoice(X, Y, W, H, nullptr, Scale) {
  tooltip(
      "The language edited: the default description, install.txt, or a language's "
      "install.<tag>.txt, each with its own undo history and findings");
  callback(Picked);
}

void TLanguageChooser::Show(const std::vector<std::string>& Languages, const std::string& Chosen) {
  clear();
  Tags = Languages;
  Shown = Chosen;
  for (const std::string& Tag : Tags) add(LanguageItemLabel(Tag).c_str());
  add("New language...");
  for (std::size_t Index = 0; Index < Tags.size(); ++Index)
    if (Tags[Index] == Chosen) value(static_cast<int>(Index));
}

void TLanguageChooser::Picked(Fl_Widget* Widget, void*) {
  auto& Chooser = *static_cast<TLanguageChooser*>(Widget);
  const std::size_t Index = static_cast<std::size_t>(Chooser.value());
  // Indexes past the tags mean the last item. Picking the language already shown calls nothing;
  // Shown changes only through Show.
  if (Index < Chooser.Tags.size()) {
    if (Chooser.Tags[Index] != Chooser.Shown && Chooser.OnChosen)
      Chooser.OnChosen(Chooser.Tags[Index]);
    return;
  }
  // The item that adds one shows the language edited again until the new one is made.
  Chooser.Show(Chooser.Tags, Chooser.Shown);
  if (Chooser.OnNew) Chooser.OnNew();
}
