#include "UMainFormInfo.h"

#include <new>

#include "DescriptionLanguage.h"
#include "IniFile.h"
#include "ScratchFile.h"
#include "UDescriptionEncoding.h"
#include "UDescriptionRules.h"
#include "UErrorCode.h"
#include "UUtilities.h"

bool IsStoredForm(const std::vector<uint8_t>& Contents) {
  return !Contents.empty() && (Contents[0] & 0x80) != 0;
}

int32_t ReadStoredFile(const std::string& FileName, std::vector<uint8_t>& Contents) {
  switch (ReadWholeFile(FileName, Contents)) {
    case ecOk:
      return ecOk;
    case ecOpenFail:
      return ecOpenFail;
    case E_OUTOFMEMORY:
      return ecNoMemory;
    default:
      return ecLoadFail;
  }
}

// Reads the description from its readable text, its texts decoded to UTF-8 in the code
// page that Language and the text say. Every way of loading ends here.
int32_t TMainFormInfo::ReadText(const std::string& Text) {
  TIniFile Ini;
  try {
    Ini.Parse(Text);
  } catch (const std::bad_alloc&) {
    return ecOpenFail;  // as when the readable text cannot be opened as an INI file
  }
  Encoding = ChooseTextEncoding(Text, Ini.ReadString(MainSection, CodePageKey, ""), Language);
  int32_t FailedNumber = 0;
  const int32_t Result = ReadMenu(Ini, Menu, FailedNumber);
  ForEachText(Menu, [this](std::string& Text) { Text = DecodeText(Text, Encoding); });
  return Result;
}

// The scratch file is the launcher's own step: the readable text is written out and read
// back, as the format has always been read.
int32_t TMainFormInfo::LoadInfo(const std::string& FileName) {
  Language = LanguageOfDescriptionPath(FileName);
  std::vector<uint8_t> Contents;
  int32_t Result = ReadStoredFile(FileName, Contents);
  if (Result != ecOk) return Result;
  if (!IsStoredForm(Contents)) return ecLoadFail;

  const std::string ScratchFileName = CreateScratchFile();
  if (ScratchFileName.empty()) return ecLoadFail;
  std::vector<uint8_t> Text;
  if (ScrambleFile(FileName, ScratchFileName, sdUnscramble) != ecOk)
    Result = ecLoadFail;
  else if (ReadWholeFile(ScratchFileName, Text) != ecOk)
    Result = ecOpenFail;
  else
    Result = ReadText(std::string(Text.begin(), Text.end()));
  RemoveScratchFile(ScratchFileName);
  return Result;
}

int32_t TMainFormInfo::LoadStored(std::vector<uint8_t> Stored, const std::string& LanguageTag) {
  Language = LanguageTag;
  if (!IsStoredForm(Stored)) return ecLoadFail;
  ScrambleBuffer(Stored.data(), Stored.size(), sdUnscramble);
  return ReadText(std::string(Stored.begin(), Stored.end()));
}
