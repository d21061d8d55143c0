/*
 * Reads a description's [MainForm] section into a TDescriptionMenu and writes entries back.
 * ReadMenu takes the caption, background picture and button count. It then collects the entry
 * numbers that lie within that count, parses each entry's comma-separated value with ParseEntry
 * and reads the styles last. FormatEntry writes the same fields back in the same order.
 * NumberedKeyNumber recognises numbered keys here and in the [Style] section. The remaining
 * functions name kinds, fields and targets, compare menus and check paths.
 */
#include "UDescriptionRules.h"

#include <algorithm>
#include <iterator>

#include "UDescriptionEncoding.h"
#include "UErrorCode.h"
#include "UUtilities.h"

namespace {

const char* const FieldDelimiters = ",";

// Positions are one-based, as GetNextToken counts them. A field that TryStrToInt refuses makes
// ParseEntry return that field's error code.
bool NextNumber(const std::string& Value, std::size_t& Position, int32_t& Number) {
  std::string Field;
  GetNextToken(Value, Position, FieldDelimiters, Field);
  return TryStrToInt(Field, Number);
}

std::string NextText(const std::string& Value, std::size_t& Position) {
  std::string Field;
  GetNextToken(Value, Position, FieldDelimiters, Field);
  return Field;
}

// The numbers n in 1..Count for which Section has a key "Button" + n, ascending. Only
// keys that exist are looked at, so a huge count costs nothing.
std::vector<int32_t> EntryNumbers(const TIniFile& Ini, int32_t Count) {
  std::vector<int32_t> Numbers;
  for (const std::string& Key : Ini.ReadSectionKeys(MainSection)) {
    bool NonCanonical = false;
    // A key that is not in canonical form, such as "Button03", gives 0 and is skipped. ReadMenu
    // only ever reads EntryKey's canonical form.
    int64_t Number = EntryKeyNumber(Key, NonCanonical);
    if (Number >= 1 && Number <= Count) Numbers.push_back(static_cast<int32_t>(Number));
  }
  std::sort(Numbers.begin(), Numbers.end());
  // Two keys that give the same number are read only once.
  Numbers.erase(std::unique(Numbers.begin(), Numbers.end()), Numbers.end());
  return Numbers;
}

}  // namespace

std::vector<std::string> NamedKeys() {
  return {CaptionKey, BackGroundPicKey, ButtonCountKey, CodePageKey};
}

std::string EntryKey(int32_t Number) {
  return EntryKeyPrefix + std::to_string(Number);
}

int64_t EntryKeyNumber(std::string_view Key, bool& NonCanonical) {
  return NumberedKeyNumber(Key, EntryKeyPrefix, NonCanonical);
}

// "Button12" gives 12. "Button012", "Button0" and keys with more than ten digits give 0 with
// NonCanonical set, while "Button" and "Button1a" give 0 without it. Ten digits at most keep stoll
// within int64, though the result may still exceed int32, so callers check the range.
int64_t NumberedKeyNumber(std::string_view Key, std::string_view Prefix, bool& NonCanonical) {
  NonCanonical = false;
  if (Key.size() <= Prefix.size() || !SameIniName(Key.substr(0, Prefix.size()), Prefix)) return 0;
  std::string_view Digits = Key.substr(Prefix.size());
  if (!std::all_of(Digits.begin(), Digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return 0;
  // Only the decimal form without sign, blanks or leading zeros is ever asked for.
  if (Digits[0] == '0' || Digits.size() > 10) {
    NonCanonical = true;
    return 0;
  }
  return std::stoll(std::string(Digits));
}

// An unreadable count gives 0, which leaves the menu with no entries.
int32_t ButtonCountOf(const std::string& Value) {
  int32_t Count = 0;
  return TryStrToInt(Value, Count) ? Count : 0;
}

// Fields come in this order: kind, top, left, width, height, caption, then the targets the kind
// takes. Any fields after those are ignored. On failure, the fields read so far stay written into
// Entry, and the returned code names the first bad field.
int32_t ParseEntry(const std::string& Value, TButtonInfo& Entry) {
  std::size_t Position = 1;
  if (!NextNumber(Value, Position, Entry.ButtonType)) return ecBadButtonType;
  if (!NextNumber(Value, Position, Entry.Top)) return ecBadButtonTop;
  if (!NextNumber(Value, Position, Entry.Left)) return ecBadButtonLeft;
  if (!NextNumber(Value, Position, Entry.Width)) return ecBadButtonWidth;
  if (!NextNumber(Value, Position, Entry.Height)) return ecBadButtonHeight;
  Entry.Caption = NextText(Value, Position);
  switch (Entry.ButtonType) {
    case btExit:
      break;
    case btRunByPlatform:
      Entry.Target = NextText(Value, Position);
      Entry.TargetNT = NextText(Value, Position);
      break;
    case btRunProgram:
    case btOpenDocument:
      Entry.Target = NextText(Value, Position);
      break;
    default:
      // An unknown kind is refused only after its geometry and caption have been read.
      return ecBadButtonType;
  }
  return ecOk;
}

// Trailing empty targets are dropped, but the caption always stays. A btRunByPlatform entry with
// TargetNT "" therefore ends at its Target, and an unknown kind writes its caption alone.
std::string FormatEntry(const TButtonInfo& Entry) {
  std::string Value = std::to_string(Entry.ButtonType);
  for (int32_t Number : {Entry.Top, Entry.Left, Entry.Width, Entry.Height})
    Value += "," + std::to_string(Number);
  std::vector<std::string> Texts = {Entry.Caption};
  for (const auto& [Role, Path] : TargetsOf(Entry)) Texts.push_back(Path);
  while (Texts.size() > 1 && Texts.back().empty()) Texts.pop_back();
  for (const std::string& Text : Texts) Value += "," + Text;
  return Value;
}

// Index 0 is the kind field, and an index past the last field gives "".
std::string EntryField(const std::string& Value, std::size_t Index) {
  std::size_t Position = 1;
  for (std::size_t Skipped = 0; Skipped < Index; ++Skipped) NextText(Value, Position);
  return NextText(Value, Position);
}

// True for every code from ecBadButtonHeight up to ecBadButtonType, so it matches exactly the five
// field codes only while they are the values that lie between those two.
bool NamesEntryField(int32_t Result) {
  return Result <= ecBadButtonType && Result >= ecBadButtonHeight;
}

const char* EntryFieldName(int32_t Result) {
  switch (Result) {
    case ecBadButtonType:
      return "kind";
    case ecBadButtonTop:
      return "top";
    case ecBadButtonLeft:
      return "left";
    case ecBadButtonWidth:
      return "width";
    case ecBadButtonHeight:
      return "height";
    default:
      return "";
  }
}

const TButtonTypeNames* NamesOfButtonType(int32_t ButtonType) {
  static const TButtonTypeNames Names[] = {
      {"btExit", "Exit", "closes the menu"},
      {"btRunByPlatform", "Run by OS family", "runs a program by the OS family"},
      {"btRunProgram", "Run a program", "runs a program"},
      {"btOpenDocument", "Open a document", "opens a document"},
  };
  static_assert(std::size(Names) == btOpenDocument - btExit + 1, "one for each action kind");
  // The table's order must follow the kinds from btExit onward, and the static_assert ties its
  // length to their count. An unknown kind gives nullptr.
  return IsKnownButtonType(ButtonType) ? &Names[ButtonType - btExit] : nullptr;
}

const char* ButtonTypeName(int32_t ButtonType) {
  const TButtonTypeNames* Names = NamesOfButtonType(ButtonType);
  return Names ? Names->Constant : "unknown";
}

bool IsClickArea(const TButtonInfo& Entry) {
  return Entry.Caption == ClickAreaCaption;
}

// Number and Style are not compared here; SameMenu adds the style comparison.
bool SameEntry(const TButtonInfo& First, const TButtonInfo& Second) {
  return First.ButtonType == Second.ButtonType && First.Top == Second.Top &&
         First.Left == Second.Left && First.Width == Second.Width &&
         First.Height == Second.Height && First.Caption == Second.Caption &&
         First.Target == Second.Target && First.TargetNT == Second.TargetNT;
}

bool IsKnownButtonType(int32_t ButtonType) {
  return ButtonType >= btExit && ButtonType <= btOpenDocument;
}

std::vector<std::pair<std::string, std::string>> TargetsOf(const TButtonInfo& Entry) {
  switch (Entry.ButtonType) {
    case btRunByPlatform:
      return {{"Windows 95/98 program", Entry.Target}, {"NT program", Entry.TargetNT}};
    case btRunProgram:
      return {{"program", Entry.Target}};
    case btOpenDocument:
      return {{"document", Entry.Target}};
    default:
      return {};
  }
}

// On a bad entry, FailedNumber names it, the entries before it stay in Menu, and their styles are
// still read. An empty value is skipped as if the key were absent.
int32_t ReadMenu(const TIniFile& Ini, TDescriptionMenu& Menu, int32_t& FailedNumber) {
  Menu.Caption = Ini.ReadString(MainSection, CaptionKey);
  Menu.BackGroundPic = Ini.ReadString(MainSection, BackGroundPicKey);
  const int32_t Count = ButtonCountOf(Ini.ReadString(MainSection, ButtonCountKey));
  const std::vector<int32_t> Numbers = EntryNumbers(Ini, Count);
  // Fresh memory is what a long menu costs most: the entries' room is taken once, not
  // again at each doubling.
  Menu.Entries.reserve(Numbers.size());
  for (int32_t Number : Numbers) {
    std::string Value = Ini.ReadString(MainSection, EntryKey(Number));
    if (Value.empty()) continue;
    TButtonInfo Entry;
    int32_t Result = ParseEntry(Value, Entry);
    if (Result != ecOk) {
      FailedNumber = Number;
      ReadStyles(Ini, Menu);
      return Result;
    }
    Entry.Number = Number;
    Menu.Entries.push_back(std::move(Entry));
  }
  ReadStyles(Ini, Menu);
  return ecOk;
}

// Passes every text the menu holds, style texts included, in a fixed order. Colour and font size
// are numbers and are not passed.
void ForEachText(TDescriptionMenu& Menu, const std::function<void(std::string&)>& Change) {
  Change(Menu.Caption);
  Change(Menu.BackGroundPic);
  for (TButtonInfo& Entry : Menu.Entries) {
    Change(Entry.Caption);
    Change(Entry.Target);
    Change(Entry.TargetNT);
    Change(Entry.Style.Hint);
    Change(Entry.Style.Picture);
    Change(Entry.Style.HoverPicture);
    Change(Entry.Style.PressedPicture);
  }
}

// The four-iterator std::equal also requires both lists to have the same length, and entry numbers
// are not compared.
bool SameMenu(const TDescriptionMenu& First, const TDescriptionMenu& Second) {
  return First.Caption == Second.Caption && First.BackGroundPic == Second.BackGroundPic &&
         std::equal(First.Entries.begin(), First.Entries.end(), Second.Entries.begin(),
                    Second.Entries.end(), [](const TButtonInfo& One, const TButtonInfo& Other) {
                      return SameEntry(One, Other) && SameStyle(One.Style, Other.Style);
                    });
}

// Tracks depth across both separator kinds and ignores "." and empty parts. "a/../../b" goes 1, 0,
// -1 and returns true, while "a/.." ends at 0 and returns false.
bool ClimbsAboveRoot(const std::string& Path) {
  int Depth = 0;
  std::size_t Start = 0;
  while (Start <= Path.size()) {
    std::size_t End = std::min(Path.find_first_of("\\/", Start), Path.size());
    std::string Component = Path.substr(Start, End - Start);
    if (Component == "..")
      --Depth;
    else if (!Component.empty() && Component != ".")
      ++Depth;
    if (Depth < 0) return true;
    Start = End + 1;
  }
  return false;
}
