// The rules of the menu description, in one place: its section and keys, how entries are
// numbered, how an entry's value is cut into fields and what each field means, and the
// window the controls lie on. The loader (UMainFormInfo), the readable text
// (UDescriptionText) and the authoring tool all take them from here.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "DescriptionLanguage.h"
#include "IniFile.h"
#include "UMainFormInfo.h"

// The one section read, and its keys. Names match without regard to case.
inline constexpr const char* MainSection = "MainForm";
inline constexpr const char* CaptionKey = "Caption";
inline constexpr const char* BackGroundPicKey = "BackGroundPic";
inline constexpr const char* ButtonCountKey = "ButtonCount";
// Entry keys are this prefix and the entry's number: Button1, Button2, ...
inline constexpr const char* EntryKeyPrefix = "Button";

// The menu window's client area, which the picture fills and the controls lie on.
inline constexpr int32_t ClientWidth = 535;
inline constexpr int32_t ClientHeight = 336;

// The keys that mean something besides the entry keys, for telling a misspelt one.
std::vector<std::string> NamedKeys();

// The entry key of Number: "Button" + Number in decimal.
std::string EntryKey(int32_t Number);

// The number n of an entry key "Button" + n as the loader asks for it (decimal, no
// sign, no leading zero, the prefix in any case), or 0 for another key. NonCanonical is
// set for a key that looks like an entry key but is never asked for, such as
// "Button01", "Button0" or one of more than ten digits.
int64_t EntryKeyNumber(std::string_view Key, bool& NonCanonical);

// The same for keys named Prefix + n, such as the style keys Hint1, Picture2, ...
int64_t NumberedKeyNumber(std::string_view Key, std::string_view Prefix, bool& NonCanonical);

// ButtonCount's value as the loader takes it: 0 when it is not a number.
int32_t ButtonCountOf(const std::string& Value);

// Cuts an entry's value into Entry's fields: kind, top, left, width, height, caption,
// then the paths the kind has (none for btExit, two for btRunByPlatform, one for the
// others). Returns ecOk or the result code of the first bad field; the kind is
// checked against btExit..btOpenDocument only after the caption is read.
int32_t ParseEntry(const std::string& Value, TButtonInfo& Entry);

// The value that ParseEntry reads back as Entry: its fields joined with commas, the
// paths its kind has, empty ones at the end left off. A caption or path with a comma,
// or an empty one before a path, does not read back the same.
std::string FormatEntry(const TButtonInfo& Entry);

// The field at Index of an entry's value as ParseEntry cuts it (0 the kind, 1 the top,
// ...), "" past the last.
std::string EntryField(const std::string& Value, std::size_t Index);

// Whether Result is a ParseEntry result code that names a bad field of an entry.
bool NamesEntryField(int32_t Result);

// The field that a ParseEntry result code names ("kind", "top", ...), or "".
const char* EntryFieldName(int32_t Result);

// What an action kind is called: the constant's name, the name of a choice of kind, and
// what an entry of that kind does.
struct TButtonTypeNames {
  const char* Constant;  // "btExit"
  const char* Choice;    // "Exit"
  const char* Action;    // "closes the menu"
};
// The names of ButtonType, or null for a number that is no action kind.
const TButtonTypeNames* NamesOfButtonType(int32_t ButtonType);

// The constant's name for an action kind ("btExit", ...), or "unknown".
const char* ButtonTypeName(int32_t ButtonType);

// Whether the entry makes an invisible click area rather than a push button.
bool IsClickArea(const TButtonInfo& Entry);

// Whether two entries' [MainForm] values say the same: their name, number and style aside.
bool SameEntry(const TButtonInfo& First, const TButtonInfo& Second);

// Whether ButtonType is one of the action kinds, btExit to btOpenDocument.
bool IsKnownButtonType(int32_t ButtonType);

// The paths the entry's kind uses, each with what it stands for ("program", ...).
std::vector<std::pair<std::string, std::string>> TargetsOf(const TButtonInfo& Entry);

// Reads the menu from a description's INI text as the launcher does: the caption, the
// picture, then each entry Button1..ButtonN (N the ButtonCount) that has a value, in
// number order, each with its number and its style, added to Menu's entries. Returns ecOk or the
// code of the first bad entry, whose number is then in FailedNumber; those before it were added.
int32_t ReadMenu(const TIniFile& Ini, TDescriptionMenu& Menu, int32_t& FailedNumber);

// Calls Change on each text of Menu: its caption, its picture, each entry's caption,
// paths, hint and pictures.
void ForEachText(TDescriptionMenu& Menu, const std::function<void(std::string&)>& Change);

// Whether two menus say the same, styles included, the names and numbers of their
// entries aside.
bool SameMenu(const TDescriptionMenu& First, const TDescriptionMenu& Second);

// Whether a description's Path climbs above the medium's root with "..": Windows stays at
// the drive's root there, while on Linux it would leave the medium.
bool ClimbsAboveRoot(const std::string& Path);
