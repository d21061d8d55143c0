// What lint says of the entries' look ([Style]): keys it would ignore, colours and sizes
// that do not read, and button pictures that are missing, do not decode or are stretched.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "IniFile.h"
#include "UMainFormInfo.h"

// One finding at a key of [Style], as written ("Picture3"), about the entry at index
// Entry of the menu's entries where the key names one the menu has.
struct TStyleFinding {
  std::string Key;
  bool IsError = false;
  std::string Text;
  std::optional<std::size_t> Entry;
};

// Checks the [Style] keys of Ini against Menu, the menu the launcher loads from it, with
// its pictures taken from MediumFolder, the medium's root. In the order of the keys.
std::vector<TStyleFinding> LintStyles(const TIniFile& Ini, const TDescriptionMenu& Menu,
                                      const std::string& MediumFolder);
