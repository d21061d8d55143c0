#include "UMainFormInfo.h"

#include "DescriptionLanguage.h"
#include "IniFile.h"
#include "ScratchFile.h"
#include "UDescriptionEncoding.h"
#include "UDescriptionRules.h"
#include "UErrorCode.h"
#include "UUtilities.h"

namespace {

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

}  // namespace

bool IsStoredForm(const std::vector<uint8_t>& Contents) {
  return !Contents.empty() && (Contents[0] & 0x80) != 0;
}

// Reads the description from its readable text in ScratchFileName, its texts decoded
// to UTF-8 as Encoding says.
int32_t TMainFormInfo::ReadReadableText(const std::string& ScratchFileName,
                                        const std::string& LanguageTag) {
  TIniFile Ini;
  if (!Ini.Open(ScratchFileName)) return ecOpenFail;
  std::vector<uint8_t> Text;
  if (ReadWholeFile(ScratchFileName, Text) != ecOk) return ecOpenFail;
  Encoding = ChooseTextEncoding(std::string(Text.begin(), Text.end()),
                                Ini.ReadString(MainSection, CodePageKey, ""), LanguageTag);
  int32_t FailedNumber = 0;
  const int32_t Result = ReadMenu(
      Ini, Caption, BackGroundPic,
      [this](int32_t, TButtonInfo&& Entry) {
        Entries.push_back(std::make_unique<TButtonInfo>(std::move(Entry)));
      },
      FailedNumber);
  DecodeTexts();
  return Result;
}

void TMainFormInfo::DecodeTexts() {
  Caption = DecodeText(Caption, Encoding);
  BackGroundPic = DecodeText(BackGroundPic, Encoding);
  for (auto& Entry : Entries) {
    Entry->Caption = DecodeText(Entry->Caption, Encoding);
    Entry->Target = DecodeText(Entry->Target, Encoding);
    Entry->TargetNT = DecodeText(Entry->TargetNT, Encoding);
  }
}

int32_t TMainFormInfo::LoadInfo(const std::string& FileName) {
  int32_t Result = CheckStoredForm(FileName);
  if (Result != ecOk) return Result;

  const std::string ScratchFileName = CreateScratchFile();
  if (ScratchFileName.empty()) return ecLoadFail;
  if (ScrambleFile(FileName, ScratchFileName, sdUnscramble) != ecOk) {
    Result = ecLoadFail;
  } else {
    Result = ReadReadableText(ScratchFileName, LanguageOfDescriptionPath(FileName));
  }
  RemoveScratchFile(ScratchFileName);
  return Result;
}
