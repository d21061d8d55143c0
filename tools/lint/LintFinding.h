// What lint finds: one fact about a medium's description or files.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

// One thing found: in File ("install.txt", "install.ini"), at Line of it where known
// (install.txt's lines; 0: not known), at Key where it concerns one (as written in the
// file: "Button3"). Entry is the index of the entry it is about in the menu's entries
// as loaded (TDescriptionMenu::Entries; the entry whose load failed is just past them),
// and none for the menu as a whole or a key that is no entry's.
struct TLintFinding {
  std::string File;
  std::size_t Line = 0;
  std::string Key;
  bool IsError = false;
  std::string Text;
  std::optional<std::size_t> Entry;

  // "install.txt: Button3", or "install.txt" without a key.
  std::string Where() const;
};
