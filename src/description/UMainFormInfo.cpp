#include "UMainFormInfo.h"

#include <algorithm>
#include <cctype>

#include "IniFile.h"
#include "ScratchFile.h"
#include "UErrorCode.h"
#include "UUtilities.h"

namespace {

const char* const MainSection = "MainForm";
const char* const EntryKeyPrefix = "Button";
const char* const FieldDelimiters = ",";

// Reads the file whole and checks that it is in its stored form.
int32_t CheckStoredForm(const std::string& FileName) {
  std::vector<uint8_t> Contents;
  switch (ReadWholeFile(FileName, Contents)) {
    case ecOk:
      break;
    case ecOpenFail:
      return ecOpenFail;
    case E_OUTOFMEMORY:
      return ecNoMemory;
    default:
      return ecLoadFail;
  }
  return IsStoredForm(Contents) ? ecOk : ecLoadFail;
}

// The numbers n in 1..Count for which Section has a key "Button" + n, ascending. Only
// keys that exist are looked at, so a huge count costs nothing.
std::vector<int32_t> EntryNumbers(const TIniFile& Ini, int32_t Count) {
  std::vector<int32_t> Numbers;
  const std::string Prefix = EntryKeyPrefix;
  for (const std::string& Key : Ini.ReadSectionKeys(MainSection)) {
    if (Key.size() <= Prefix.size() || Key.size() > Prefix.size() + 10) continue;
    std::string Head = Key.substr(0, Prefix.size());
    std::string Digits = Key.substr(Prefix.size());
    bool SamePrefix = std::equal(Head.begin(), Head.end(), Prefix.begin(), [](char a, char b) {
      return std::tolower(static_cast<unsigned char>(a)) ==
             std::tolower(static_cast<unsigned char>(b));
    });
    // Only the decimal form without sign, blanks or leading zeros is ever asked for.
    bool Canonical =
        Digits[0] >= '1' && Digits[0] <= '9' &&
        std::all_of(Digits.begin(), Digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!SamePrefix || !Canonical) continue;
    long long Number = std::stoll(Digits);
    if (Number <= Count) Numbers.push_back(static_cast<int32_t>(Number));
  }
  std::sort(Numbers.begin(), Numbers.end());
  Numbers.erase(std::unique(Numbers.begin(), Numbers.end()), Numbers.end());
  return Numbers;
}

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

// Cuts one entry value into its fields. Returns ecOk or the code of the bad field.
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
      return ecBadButtonType;
  }
  return ecOk;
}

}  // namespace

bool IsStoredForm(const std::vector<uint8_t>& Contents) {
  return !Contents.empty() && (Contents[0] & 0x80) != 0;
}

// Reads the description from its readable text in ScratchFileName.
int32_t TMainFormInfo::ReadReadableText(const std::string& ScratchFileName) {
  TIniFile Ini;
  if (!Ini.Open(ScratchFileName)) return ecOpenFail;
  Caption = Ini.ReadString(MainSection, "Caption");
  BackGroundPic = Ini.ReadString(MainSection, "BackGroundPic");
  int32_t Count = 0;
  if (!TryStrToInt(Ini.ReadString(MainSection, "ButtonCount"), Count)) Count = 0;
  for (int32_t Number : EntryNumbers(Ini, Count)) {
    std::string Value = Ini.ReadString(MainSection, EntryKeyPrefix + std::to_string(Number));
    if (Value.empty()) continue;
    auto Entry = std::make_unique<TButtonInfo>();
    int32_t Result = ParseEntry(Value, *Entry);
    if (Result != ecOk) return Result;
    Entries.push_back(std::move(Entry));
  }
  return ecOk;
}

int32_t TMainFormInfo::LoadInfo(const std::string& FileName) {
  int32_t Result = CheckStoredForm(FileName);
  if (Result != ecOk) return Result;

  const std::string ScratchFileName = CreateScratchFile();
  if (ScratchFileName.empty()) return ecLoadFail;
  if (ScrambleFile(FileName, ScratchFileName, sdUnscramble) != ecOk) {
    Result = ecLoadFail;
  } else {
    Result = ReadReadableText(ScratchFileName);
  }
  RemoveScratchFile(ScratchFileName);
  return Result;
}
