// The author's look of the menu's entries: their hint texts, button pictures, text
// colours and font sizes. They live in a section of their own, [Style], keyed by the
// entry's number (Hint3=, Picture3=, ...), so that a launcher that knows only [MainForm]
// reads the same menu without them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class TIniFile;
struct TDescriptionMenu;

inline constexpr const char* StyleSection = "Style";

// The keys of [Style], each followed by an entry's number.
enum TStyleKey : int32_t {
  skHint,
  skPicture,
  skHoverPicture,
  skPressedPicture,
  skTextColor,
  skFontSize,
  skCount
};

// No colour of the author's: the window's own text colour.
inline constexpr int32_t NoTextColor = -1;
// Font sizes an author may give, in pixels of a 96-dpi display like every length.
inline constexpr int32_t MinFontSize = 6;
inline constexpr int32_t MaxFontSize = 72;

struct TButtonStyle {
  std::string Hint;                 // shown instead of the path; "" keeps the path
  std::string Picture;              // paths as BackGroundPic's; "" for a plain button
  std::string HoverPicture;         // "" shows Picture under the pointer too
  std::string PressedPicture;       // "" shows HoverPicture, else Picture, while pressed
  int32_t TextColor = NoTextColor;  // 0xRRGGBB
  int32_t FontSize = 0;             // 0: the window's font
};

// The states a push button is drawn in.
enum TPictureState { psNormal, psHover, psPressed };

// The picture a picture button shows in State: the hover picture under the pointer, the
// pressed one while held down, each falling back as the keys say; "" for a plain button.
const std::string& PictureIn(const TButtonStyle& Style, TPictureState State);

bool SameStyle(const TButtonStyle& First, const TButtonStyle& Second);

// The name of a style key without its number: "Hint", "HoverPicture", ...
const char* StyleKeyPrefix(TStyleKey Kind);

// The style key of Kind for the entry Number: "Hint3".
std::string StyleKey(TStyleKey Kind, int32_t Number);

// The key of [Style] Key names: true with its kind and entry number (0 where the number
// is written in a form never read, Hint03, with NonCanonical set); false for a key of no
// kind.
bool ParseStyleKey(std::string_view Key, TStyleKey& Kind, int64_t& Number, bool& NonCanonical);

// "#RRGGBB", six hexadecimal digits in any case: true with its colour as 0xRRGGBB.
bool ParseTextColor(const std::string& Value, int32_t& Color);
// A number as the entries write one, MinFontSize to MaxFontSize.
bool ParseFontSize(const std::string& Value, int32_t& Size);

// The value of Kind in Style as it is written, "" where it has none.
std::string StyleValue(const TButtonStyle& Style, TStyleKey Kind);

// Sets Kind in Style from a value as it is written ("" clears it): false, with Style
// as it was, for a colour or font size that is not one.
bool SetStyleValue(TButtonStyle& Style, TStyleKey Kind, const std::string& Value);

// Whether Kind's value holds a text (decoded with the description's encoding) rather
// than a number or colour.
bool IsStyleText(TStyleKey Kind);

// Reads the style of each of Menu's entries by its number from [Style]. A value that
// is not valid is left at its default: the entry looks as it would without the key.
void ReadStyles(const TIniFile& Ini, TDescriptionMenu& Menu);
