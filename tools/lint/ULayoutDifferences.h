// Where a language's menu is laid out otherwise than the default one: each language's
// menu should offer the same controls, of the same kinds, in the same places and sizes,
// in its own words. Lint and the designer both warn of it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "UMainFormInfo.h"

// One difference: at the entry Key of the language's menu ("Button3"), the one at
// index Entry of its entries, or at the menu as a whole (the number of controls) when
// Key is empty and Entry none.
struct TLayoutDifference {
  std::string Key;
  std::string Text;
  std::optional<std::size_t> Entry;
};

// Compares Language's entries with Default's, entry by entry in their order. DefaultName
// is the default description's file name as findings name it ("install.txt"). Entries
// are named by their Number (EntryKey); a kind that differs is said before a place.
std::vector<TLayoutDifference> LayoutDifferences(const std::vector<TButtonInfo>& Default,
                                                 const std::vector<TButtonInfo>& Language,
                                                 const std::string& DefaultName);
