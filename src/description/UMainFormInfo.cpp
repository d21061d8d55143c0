#include "UMainFormInfo.h"

#include "IniFile.h"
#include "ScratchFile.h"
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

// Reads the description from its readable text in ScratchFileName.
int32_t TMainFormInfo::ReadReadableText(const std::string& ScratchFileName) {
  TIniFile Ini;
  if (!Ini.Open(ScratchFileName)) return ecOpenFail;
  int32_t FailedNumber = 0;
  return ReadMenu(
      Ini, Caption, BackGroundPic,
      [this](int32_t, TButtonInfo&& Entry) {
        Entries.push_back(std::make_unique<TButtonInfo>(std::move(Entry)));
      },
      FailedNumber);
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
