// Reads fuzzed INI texts and checks what the loader relies on: every key that
// ReadSectionKeys names is found by ReadString, each name once, names match without
// regard to case, and no value is longer than the profile functions' buffer allows.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "FuzzCheck.h"
#include "IniFile.h"

namespace {

std::string Upper(std::string Text) {
  for (char& Character : Text)
    if (Character >= 'a' && Character <= 'z') Character = static_cast<char>(Character - 'a' + 'A');
  return Text;
}

std::string Lower(std::string Text) {
  for (char& Character : Text)
    if (Character >= 'A' && Character <= 'Z') Character = static_cast<char>(Character - 'A' + 'a');
  return Text;
}

// The name between the first '[' and the ']' after it: a section the text may well have.
std::string FirstBracketedName(const std::string& Text) {
  std::size_t Open = Text.find('[');
  if (Open == std::string::npos) return "";
  std::size_t Close = Text.find_first_of("]\r\n", Open + 1);
  return Text.substr(Open + 1, Close == std::string::npos ? std::string::npos : Close - Open - 1);
}

void CheckSection(const TIniFile& Ini, const std::string& Section) {
  const std::string Missing = "\n";  // no value can hold a line end
  std::set<std::string> Seen;
  for (const std::string& Key : Ini.ReadSectionKeys(Section)) {
    FuzzCheck(Seen.insert(Lower(Key)).second, "each key is named once");
    const std::string Value = Ini.ReadString(Section, Key, Missing);
    FuzzCheck(Value != Missing, "a named key is found");
    FuzzCheck(Value.size() <= TIniFile::MaxValueLength, "a value is cut at 2047 characters");
    FuzzCheck(Ini.ReadString(Upper(Section), Upper(Key), Missing) == Value,
              "names match without regard to case");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size) {
  const std::string Text = TextOf(Data, Size);
  TIniFile Ini;
  Ini.Parse(Text);
  CheckSection(Ini, "MainForm");
  CheckSection(Ini, FirstBracketedName(Text));

  TIniFile Again;
  Again.Parse("[MainForm]\nCaption=earlier text\n");
  Again.Parse(Text);
  FuzzCheck(Again.ReadString("MainForm", "Caption") == Ini.ReadString("MainForm", "Caption"),
            "a second Parse replaces what the first read");
  return 0;
}
