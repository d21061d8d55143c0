/*
 * Converts each entry's style between its written [Style] values and TButtonStyle, and picks the
 * picture a button shows in each state. A key is a prefix from Prefixes, indexed by TStyleKey,
 * followed by the entry number. ParseStyleKey goes from key to kind and StyleKey goes back.
 * StyleValue and SetStyleValue write and parse one value at a time. ReadStyles fills every entry
 * of a menu by its Number, so it runs after ReadMenu has parsed the entries.
 */
#include "UButtonStyle.h"

#include <cstdio>

#include "IniFile.h"
#include "UDescriptionRules.h"
#include "UMainFormInfo.h"
#include "UUtilities.h"

namespace {

// StyleKeyPrefix and ParseStyleKey index this by TStyleKey, so its order must follow the enum's.
const char* const Prefixes[skCount] = {"Hint",           "Picture",   "HoverPicture",
                                       "PressedPicture", "TextColor", "FontSize"};

bool IsHexDigit(char Character) {
  return (Character >= '0' && Character <= '9') || (Character >= 'a' && Character <= 'f') ||
         (Character >= 'A' && Character <= 'F');
}

}  // namespace

bool SameStyle(const TButtonStyle& First, const TButtonStyle& Second) {
  return First.Hint == Second.Hint && First.Picture == Second.Picture &&
         First.HoverPicture == Second.HoverPicture &&
         First.PressedPicture == Second.PressedPicture && First.TextColor == Second.TextColor &&
         First.FontSize == Second.FontSize;
}

// A plain button stays plain in every state. Pressed falls back to hover, then to Picture: with
// PressedPicture "" and HoverPicture "h.png", psPressed gives "h.png".
const std::string& PictureIn(const TButtonStyle& Style, TPictureState State) {
  if (Style.Picture.empty()) return Style.Picture;
  if (State == psPressed && !Style.PressedPicture.empty()) return Style.PressedPicture;
  if (State != psNormal && !Style.HoverPicture.empty()) return Style.HoverPicture;
  return Style.Picture;
}

const char* StyleKeyPrefix(TStyleKey Kind) {
  return Prefixes[Kind];
}

std::string StyleKey(TStyleKey Kind, int32_t Number) {
  return StyleKeyPrefix(Kind) + std::to_string(Number);
}

// Tries each prefix in turn and stops at the first one that matches. "Hint03" and "Hint0" match
// with Number 0 and NonCanonical set. For a key of no kind, Number keeps the 0 from the last try.
bool ParseStyleKey(std::string_view Key, TStyleKey& Kind, int64_t& Number, bool& NonCanonical) {
  for (int32_t Each = 0; Each < skCount; ++Each) {
    Number = NumberedKeyNumber(Key, Prefixes[Each], NonCanonical);
    if (Number > 0 || NonCanonical) {
      Kind = static_cast<TStyleKey>(Each);
      return true;
    }
  }
  return false;
}

// Needs exactly "#" and six hex digits, so the value is at most 0xFFFFFF and fits stol; "#ff8000"
// gives 0xFF8000. On refusal Color is left as it was, which SetStyleValue and ReadStyles rely on.
bool ParseTextColor(const std::string& Value, int32_t& Color) {
  if (Value.size() != 7 || Value[0] != '#') return false;
  for (std::size_t Index = 1; Index < Value.size(); ++Index)
    if (!IsHexDigit(Value[Index])) return false;
  Color = static_cast<int32_t>(std::stol(Value.substr(1), nullptr, 16));
  return true;
}

bool ParseFontSize(const std::string& Value, int32_t& Size) {
  int32_t Read = 0;
  if (!TryStrToInt(Value, Read) || Read < MinFontSize || Read > MaxFontSize) return false;
  Size = Read;
  return true;
}

// Undoes SetStyleValue, except that the colour comes back in upper case: "#ff8000" is written
// "#FF8000". NoTextColor and a font size of 0 both give "".
std::string StyleValue(const TButtonStyle& Style, TStyleKey Kind) {
  switch (Kind) {
    case skHint:
      return Style.Hint;
    case skPicture:
      return Style.Picture;
    case skHoverPicture:
      return Style.HoverPicture;
    case skPressedPicture:
      return Style.PressedPicture;
    case skTextColor: {
      if (Style.TextColor == NoTextColor) return "";
      char Written[16];
      std::snprintf(Written, sizeof Written, "#%06X",
                    static_cast<unsigned>(Style.TextColor & 0xFFFFFF));
      return Written;
    }
    case skFontSize:
      return Style.FontSize == 0 ? "" : std::to_string(Style.FontSize);
    default:
      return "";
  }
}

bool SetStyleValue(TButtonStyle& Style, TStyleKey Kind, const std::string& Value) {
  switch (Kind) {
    case skHint:
      Style.Hint = Value;
      return true;
    case skPicture:
      Style.Picture = Value;
      return true;
    case skHoverPicture:
      Style.HoverPicture = Value;
      return true;
    case skPressedPicture:
      Style.PressedPicture = Value;
      return true;
    case skTextColor:
      if (Value.empty()) Style.TextColor = NoTextColor;
      // A bad colour returns false with TextColor untouched, since ParseTextColor writes only on
      // success.
      return Value.empty() || ParseTextColor(Value, Style.TextColor);
    case skFontSize:
      if (Value.empty()) Style.FontSize = 0;
      return Value.empty() || ParseFontSize(Value, Style.FontSize);
    default:
      return false;
  }
}

bool IsStyleText(TStyleKey Kind) {
  return Kind != skTextColor && Kind != skFontSize;
}

// Texts are copied as read. Colour and size keep the values of the freshly parsed entry when their
// text is missing or invalid, because the parsers leave them alone on failure.
void ReadStyles(const TIniFile& Ini, TDescriptionMenu& Menu) {
  for (TButtonInfo& Entry : Menu.Entries) {
    auto Read = [&](TStyleKey Kind) {
      return Ini.ReadString(StyleSection, StyleKey(Kind, Entry.Number));
    };
    TButtonStyle& Style = Entry.Style;
    Style.Hint = Read(skHint);
    Style.Picture = Read(skPicture);
    Style.HoverPicture = Read(skHoverPicture);
    Style.PressedPicture = Read(skPressedPicture);
    ParseTextColor(Read(skTextColor), Style.TextColor);
    ParseFontSize(Read(skFontSize), Style.FontSize);
  }
}
