/*
 * Checks the [Style] section's keys against the loaded menu and returns findings tied to a key
 * and, where one is named, to an entry index. LintStyles parses each key, resolves its number to
 * an entry, then hands the value to CheckValue. CheckValue checks colours and font sizes by
 * parsing, and picture kinds by loading the file from the medium folder. TStyleLint holds the
 * current entry index, so every finding added while a key is checked carries it.
 */
#include "ULintStyle.h"

#include <algorithm>

#include "DrivePath.h"
#include "Picture.h"
#include "UButtonStyle.h"
#include "UDescriptionRules.h"
#include "UToolOutput.h"

namespace {

// Entry is stamped on each finding as it is added, so it must be set before any checks of a key
// run.
struct TStyleLint {
  std::vector<TStyleFinding> Findings;
  // The index of the entry that the key being checked names, once it is found.
  std::optional<std::size_t> Entry;
  void Error(const std::string& Key, const std::string& Text) {
    Findings.push_back({Key, true, Text, Entry});
  }
  void Warning(const std::string& Key, const std::string& Text) {
    Findings.push_back({Key, false, Text, Entry});
  }
};

// A linear search that returns the first entry with that Number.
std::optional<std::size_t> IndexNumbered(const TDescriptionMenu& Menu, int64_t Number) {
  for (std::size_t Index = 0; Index < Menu.Entries.size(); ++Index)
    if (Menu.Entries[Index].Number == Number) return Index;
  return std::nullopt;
}

std::string Size(int Width, int Height) {
  return std::to_string(Width) + " x " + std::to_string(Height);
}

// A picture at 1.5 or 2 times its button's size is made for high-DPI screens.
bool IsScaledSize(int Width, int Height, const TButtonInfo& Entry) {
  // Twice 3 and 4 test 1.5x and 2x in whole numbers. A 100 x 40 button takes 150 x 60, since 150 *
  // 2 == 100 * 3.
  for (int Twice : {3, 4})
    if (Width * 2 == Entry.Width * Twice && Height * 2 == Entry.Height * Twice) return true;
  return Width == Entry.Width && Height == Entry.Height;
}

void CheckPicture(TStyleLint& Lint, const std::string& Key, const std::string& Path,
                  const TButtonInfo& Entry, const std::string& MediumFolder) {
  // The checks end at the first failure, in this order: click area, path above the root, load
  // failure, then size.
  if (IsClickArea(Entry)) {
    Lint.Warning(Key, "a click area draws no picture: the launcher ignores it");
    return;
  }
  if (ClimbsAboveRoot(Path)) {
    Lint.Error(Key, "picture " + Quoted(Path) +
                        " climbs above the medium's root with '..': the launcher does not load "
                        "it and shows the plain button");
    return;
  }
  const std::string File = JoinToFolder(MediumFolder, Path);
  TBitmap Picture;
  std::string Message;
  // A button width or height below 1 is passed as 1 to the loader.
  if (!LoadPicture(File, std::max(Entry.Width, 1), std::max(Entry.Height, 1), Picture, Message)) {
    Lint.Error(Key, "picture " + Quoted(Path) + ": " + Message +
                        "; the launcher would show the plain button");
    return;
  }
  int Width = 0, Height = 0;
  // A picture whose size cannot be read gets no size warning; it has already loaded.
  if (!ReadPictureSize(File, Width, Height, Message) || IsScaledSize(Width, Height, Entry)) return;
  Lint.Warning(Key, "picture " + Quoted(Path) + " is " + Size(Width, Height) +
                        " and will be stretched to its button's " +
                        Size(Entry.Width, Entry.Height));
}

void CheckValue(TStyleLint& Lint, const std::string& Key, TStyleKey Kind, const std::string& Value,
                const TButtonInfo& Entry, const std::string& MediumFolder) {
  int32_t Read = 0;
  switch (Kind) {
    case skTextColor:
      if (!ParseTextColor(Value, Read))
        Lint.Error(Key, Quoted(Value) +
                            " is not a colour: write # and six hexadecimal digits, red, green "
                            "and blue (#1F3A93); the launcher ignores it");
      break;
    case skFontSize:
      if (!ParseFontSize(Value, Read))
        Lint.Error(Key, Quoted(Value) + " is not a font size from " + std::to_string(MinFontSize) +
                            " to " + std::to_string(MaxFontSize) +
                            " pixels; the launcher ignores it");
      break;
    case skHint:
      break;
    default:
      CheckPicture(Lint, Key, Value, Entry, MediumFolder);
  }
}

}  // namespace

std::vector<TStyleFinding> LintStyles(const TIniFile& Ini, const TDescriptionMenu& Menu,
                                      const std::string& MediumFolder) {
  TStyleLint Lint;
  for (const std::string& Key : Ini.ReadSectionKeys(StyleSection)) {
    // The index is reset for each key, so a key that names no entry yields findings without one.
    Lint.Entry = std::nullopt;
    TStyleKey Kind;
    int64_t Number = 0;
    bool NonCanonical = false;
    if (!ParseStyleKey(Key, Kind, Number, NonCanonical)) {
      Lint.Warning(Key,
                   "the launcher does not know this key of [Style]: its keys are Hint, Picture, "
                   "HoverPicture, PressedPicture, TextColor and FontSize, each followed by the "
                   "number of an entry");
      continue;
    }
    if (NonCanonical) {
      Lint.Warning(Key,
                   "the launcher never reads this key: the number is the entry key's, "
                   "without leading zeros");
      continue;
    }
    const std::optional<std::size_t> Index = IndexNumbered(Menu, Number);
    if (!Index) {
      Lint.Warning(Key, "the menu has no entry " + EntryKey(static_cast<int32_t>(Number)) +
                            ": the launcher never uses it");
      continue;
    }
    Lint.Entry = Index;
    const TButtonInfo* Entry = &Menu.Entries[*Index];
    // Texts as the loader decoded them; colours and sizes are ASCII either way.
    std::string Value = StyleValue(Entry->Style, Kind);
    // Colours and font sizes are read raw from the ini; only text kinds use the loader's decoded
    // value.
    if (!IsStyleText(Kind)) Value = Ini.ReadString(StyleSection, Key);
    if (!Value.empty()) CheckValue(Lint, Key, Kind, Value, *Entry, MediumFolder);
  }
  return Lint.Findings;
}
