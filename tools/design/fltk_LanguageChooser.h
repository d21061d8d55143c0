// The toolbar's language chooser: the menu's languages, its default description first,
// and an item that adds a language.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "fltk_DesignLook.h"

class TLanguageChooser : public TLookChoice {
 public:
  TLanguageChooser(int X, int Y, int W, int H, const TChromeScale& Scale);

  // Lists Languages ("" for the default description first, then tags) with Chosen shown.
  void Show(const std::vector<std::string>& Languages, const std::string& Chosen);

  std::function<void(const std::string& Tag)> OnChosen;
  std::function<void()> OnNew;

 private:
  std::vector<std::string> Tags;  // the items' languages, in their order
  std::string Shown;

  static void Picked(Fl_Widget* Widget, void*);
};
