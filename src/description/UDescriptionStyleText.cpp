// The [Style] part of TDescriptionText::SetMenu: each entry's look written under the
// number its entry line was given, every other line of the text left as it was.
#include <map>
#include <set>

#include "IniFile.h"
#include "UButtonStyle.h"
#include "UDescriptionRules.h"
#include "UDescriptionText.h"
#include "UUtilities.h"

namespace {

// A style key to be written: its name and its value as read and as written.
struct TWantedKey {
  std::string Key;
  std::string Value;
  std::string Written;
  bool IsDone = false;
};

bool IsBlank(const std::string& Line) {
  return Line.find_first_not_of(" \t") == std::string::npos;
}

}  // namespace

bool TDescriptionText::ApplyStyles(const TDescriptionMenu& Menu, const TDescriptionMenu& Old,
                                   std::string& Problem) {
  TDescriptionMenu Numbered;
  GetMenu(Numbered);
  if (Numbered.Entries.size() != Menu.Entries.size()) {
    Problem = "the text would not read back as the menu";
    return false;
  }
  // The keys of every entry before and after are this menu's to write; others stay.
  std::set<int64_t> Numbers;
  for (const TButtonInfo& Entry : Old.Entries) Numbers.insert(Entry.Number);
  std::vector<TWantedKey> Wanted;
  std::map<std::string, std::size_t> WantedByName;  // folded name -> Wanted position
  for (std::size_t Index = 0; Index < Menu.Entries.size(); ++Index) {
    const int32_t Number = Numbered.Entries[Index].Number;
    Numbers.insert(Number);
    for (int32_t Kind = 0; Kind < skCount; ++Kind) {
      const std::string Value = StyleValue(Menu.Entries[Index].Style, static_cast<TStyleKey>(Kind));
      if (Value.empty()) continue;
      TWantedKey Key{StyleKey(static_cast<TStyleKey>(Kind), Number), Value, ""};
      if (!WrittenValue(Value, Key.Written)) {
        Problem = "entry " + std::to_string(Index + 1) + "'s " +
                  StyleKeyPrefix(static_cast<TStyleKey>(Kind)) + " holds a line break";
        return false;
      }
      WantedByName[AsciiLowerCase(Key.Key)] = Wanted.size();
      Wanted.push_back(Key);
    }
  }

  std::size_t Start = Lines.size();
  for (std::size_t Index = 0; Index < Lines.size() && Start == Lines.size(); ++Index) {
    TIniLine Read = ReadIniLine(Lines[Index].Text);
    if (Read.Kind == ilSection && SameIniName(Read.Name, StyleSection)) Start = Index;
  }
  const std::size_t Stop = Start == Lines.size() ? Start : SectionEnd(Start);

  // The section's lines of this menu's keys: rewritten, or dropped where the key has no
  // value any more. A key written again is ignored by the reader and stays so.
  std::vector<TLine> Made;
  bool IsKeyDropped = false;
  for (std::size_t Index = 0; Index < Lines.size(); ++Index) {
    TLine Line = Lines[Index];
    TIniLine Read = ReadIniLine(Line.Text);
    TStyleKey Kind;
    int64_t Number = 0;
    bool NonCanonical = false;
    const bool IsOurs = Index > Start && Index < Stop && Read.Kind == ilKey &&
                        ParseStyleKey(Read.Name, Kind, Number, NonCanonical) &&
                        Numbers.count(Number) > 0;
    if (IsOurs) {
      const auto Found = WantedByName.find(AsciiLowerCase(Read.Name));
      if (Found == WantedByName.end()) {
        IsKeyDropped = true;
        continue;
      }
      TWantedKey& Key = Wanted[Found->second];
      if (!Key.IsDone && Read.Value != Key.Value)
        Line.Text = Line.Text.substr(0, Line.Text.find('=') + 1) + Key.Written;
      Key.IsDone = true;
    }
    Made.push_back(Line);
  }

  // The keys the section lacks: after its last line that is not blank, or in a new
  // section at the end.
  std::vector<TLine> Added;
  const std::string End = LineEnd();
  for (const TWantedKey& Key : Wanted)
    if (!Key.IsDone) Added.push_back({Key.Key + "=" + Key.Written, End});
  if (!Added.empty()) {
    std::size_t At = Made.size();
    bool HasSection = false;
    for (std::size_t Index = 0; Index < Made.size(); ++Index) {
      TIniLine Read = ReadIniLine(Made[Index].Text);
      if (Read.Kind != ilSection) continue;
      if (HasSection) {
        At = Index;
        break;
      }
      HasSection = SameIniName(Read.Name, StyleSection);
    }
    if (!HasSection) {
      At = Made.size();
      Added.insert(Added.begin(), {"[" + std::string(StyleSection) + "]", End});
      if (!Made.empty() && !IsBlank(Made.back().Text)) Added.insert(Added.begin(), {"", End});
    } else {
      while (At > 0 && IsBlank(Made[At - 1].Text)) --At;
    }
    if (At > 0 && Made[At - 1].End.empty()) Made[At - 1].End = End;
    Made.insert(Made.begin() + static_cast<std::ptrdiff_t>(At), Added.begin(), Added.end());
  } else if (IsKeyDropped) {
    DropEmptySection(Made, Start);
  }
  Lines = std::move(Made);
  return true;
}

// Takes out the section whose header is at Start when removing its keys left nothing in
// it but blank lines, with the blank lines that were written before it at the end.
void TDescriptionText::DropEmptySection(std::vector<TLine>& Lines, std::size_t Start) {
  std::size_t Stop = Start + 1;
  for (; Stop < Lines.size(); ++Stop) {
    if (ReadIniLine(Lines[Stop].Text).Kind == ilSection) break;
    if (!IsBlank(Lines[Stop].Text)) return;
  }
  if (Stop == Lines.size())
    while (Start > 0 && IsBlank(Lines[Start - 1].Text)) --Start;
  Lines.erase(Lines.begin() + static_cast<std::ptrdiff_t>(Start),
              Lines.begin() + static_cast<std::ptrdiff_t>(Stop));
}

std::size_t TDescriptionText::LineOf(std::string_view Section, std::string_view Key) const {
  bool InSection = false, WasSeen = false;
  for (std::size_t Index = 0; Index < Lines.size(); ++Index) {
    TIniLine Read = ReadIniLine(Lines[Index].Text);
    if (Read.Kind == ilSection) {
      if (InSection) return 0;
      InSection = !WasSeen && SameIniName(Read.Name, Section);
      WasSeen = WasSeen || InSection;
    } else if (InSection && Read.Kind == ilKey && SameIniName(Read.Name, Key)) {
      return Index + 1;
    }
  }
  return 0;
}
