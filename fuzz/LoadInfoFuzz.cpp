// Loads fuzzed descriptions through the real path, stored file and scratch file
// included, and checks that every load ends with a known result code, leaves no
// scratch file behind, and loads the entries that reading every key from 1 to
// ButtonCount would give.
//
// The input is the readable text, stored scrambled before the load. Scrambling is
// one-to-one on texts of each length, so every stored file is the image of some
// input, while the fuzzer's changes stay meaningful to the INI reader.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "IniFile.h"
#include "UDescriptionEncoding.h"
#include "UErrorCode.h"
#include "UMainFormInfo.h"
#include "UUtf8Text.h"
#include "UUtilities.h"

namespace {

std::filesystem::path Folder;  // holds the description and, in tmp/, the scratch files

std::string DescriptionName() {
  return (Folder / "install.ini").string();
}

void RemoveFolder() {
  std::error_code Ignored;
  std::filesystem::remove_all(Folder, Ignored);
}

void WriteStored(const std::string& Text) {
  std::vector<uint8_t> Bytes(Text.begin(), Text.end());
  ScrambleBuffer(Bytes.data(), Bytes.size(), sdScramble);
  std::ofstream File(DescriptionName(), std::ios::binary | std::ios::trunc);
  File.write(reinterpret_cast<const char*>(Bytes.data()),
             static_cast<std::streamsize>(Bytes.size()));
  FuzzCheck(File.good(), "the fuzz target can write its description");
}

bool IsLoaderCode(int32_t Result) {
  switch (Result) {
    case ecOk:
    case ecOpenFail:
    case ecNoMemory:
    case ecLoadFail:
    case ecBadButtonType:
    case ecBadButtonTop:
    case ecBadButtonLeft:
    case ecBadButtonWidth:
    case ecBadButtonHeight:
      return true;
    default:
      return false;
  }
}

// The non-empty entry values that reading every key from 1 to ButtonCount gives, or
// nothing when that count is too large to walk here.
bool NonEmptyEntryValues(const std::string& Text, std::vector<std::string>& Values) {
  TIniFile Ini;
  Ini.Parse(Text);
  int32_t Count = 0;
  if (!TryStrToInt(Ini.ReadString("MainForm", "ButtonCount"), Count)) Count = 0;
  if (Count > 5000) return false;
  for (int32_t Number = 1; Number <= Count; ++Number) {
    std::string Value = Ini.ReadString("MainForm", "Button" + std::to_string(Number));
    if (!Value.empty()) Values.push_back(Value);
  }
  return true;
}

void CheckEntries(const std::string& Text, int32_t Result, const TMainFormInfo& Info) {
  std::vector<std::string> Values;
  if (!NonEmptyEntryValues(Text, Values)) return;
  if (Result == ecOk) {
    FuzzCheck(Info.Menu.Entries.size() == Values.size(), "one entry for each non-empty key");
  } else {
    FuzzCheck(Info.Menu.Entries.size() < Values.size(), "a failed entry is not kept");
  }
  for (std::size_t Index = 0; Index < Info.Menu.Entries.size(); ++Index) {
    const TButtonInfo& Entry = Info.Menu.Entries[Index];
    FuzzCheck(Entry.ButtonType >= btExit && Entry.ButtonType <= btOpenDocument,
              "a loaded entry has a known kind");
    // The loader decodes each field; decoding the whole value holds them all.
    const std::string Value = DecodeText(Values[Index], Info.Encoding);
    FuzzCheck(Value.find(Entry.Caption) != std::string::npos &&
                  Value.find(Entry.Target) != std::string::npos &&
                  Value.find(Entry.TargetNT) != std::string::npos,
              "the entries come in the order of their keys");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string Template = (std::filesystem::temp_directory_path() / "loadinfo-fuzz-XXXXXX").string();
  FuzzCheck(mkdtemp(Template.data()) != nullptr, "the fuzz target can make its folder");
  Folder = Template;
  std::filesystem::create_directory(Folder / "tmp");
  setenv("TMPDIR", (Folder / "tmp").c_str(), 1);
  atexit(RemoveFolder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size) {
  const std::string Text = TextOf(Data, Size);
  WriteStored(Text);
  TMainFormInfo Info;
  const int32_t Result = Info.LoadInfo(DescriptionName());
  FuzzCheck(IsLoaderCode(Result), "the result is one of the loader's codes");
  FuzzCheck(std::filesystem::is_empty(Folder / "tmp"), "no scratch file is left behind");
  // Cut at 2047 bytes, then decoded: a byte or two become at most three of UTF-8.
  FuzzCheck(Info.Menu.Caption.size() <= 3 * TIniFile::MaxValueLength &&
                Info.Menu.BackGroundPic.size() <= 3 * TIniFile::MaxValueLength,
            "texts are cut at 2047 characters");
  FuzzCheck(IsValidUtf8(Info.Menu.Caption) && IsValidUtf8(Info.Menu.BackGroundPic),
            "the texts past the loader are UTF-8");
  const bool EntryFailed = Result <= ecBadButtonType && Result >= ecBadButtonHeight;
  if (Result == ecOk || EntryFailed) CheckEntries(Text, Result, Info);
  return 0;
}
