#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "JsonReadBack.h"
#include "TestFiles.h"
#include "UDescriptionReport.h"
#include "UErrorCode.h"

namespace {

TEST(JsonQuotedTest, WritesUtf8AndEscapesWhatJsonNeeds) {
  struct TCase {
    std::string Text;
    std::string Json;
  };
  const TCase Cases[] = {
      {"", R"("")"},
      {R"(\setup\setup.exe)", R"("\\setup\\setup.exe")"},
      {R"(say "hi")", R"("say \"hi\"")"},
      {"Caf\xC3\xA9 \xD0\x96 \xF0\x9F\x98\x80", "\"Caf\xC3\xA9 \xD0\x96 \xF0\x9F\x98\x80\""},
      // Not UTF-8 (the loader gives none, but a report must stay JSON): each byte of no
      // well-formed sequence is the replacement character.
      {"Caf\xE9 \x80\"", "\"Caf\xEF\xBF\xBD \xEF\xBF\xBD\\\"\""},
      {std::string("a\0b", 3), R"("a\u0000b")"},
      {"\t\r\n\x1F\x7F", R"("\u0009\u000D\u000A\u001F\u007F")"},
      {"\xC2\x85", R"("\u0085")"},
      {"\x81", "\"\xEF\xBF\xBD\""},
      {"/ ~", R"("/ ~")"},
  };
  for (const TCase& Case : Cases) EXPECT_EQ(JsonQuoted(Case.Text), Case.Json) << Case.Text;
}

// What an independent reader, Python's json module, makes of Json, a JSON array of
// strings read as UTF-8: one line per string, of its characters' code points. Nothing
// when the reader fails.
std::optional<std::vector<std::string>> CodePointsReadByPython(const std::string& Json) {
  const std::optional<std::string> Text = ReadBackByPython(
      Json,
      "import json, sys\n"
      "for Text in json.load(open(sys.argv[1], encoding='utf-8')): print(*map(ord, Text))\n");
  if (!Text) return std::nullopt;
  std::vector<std::string> Lines;
  std::istringstream Stream(*Text);
  for (std::string Line; std::getline(Stream, Line);) Lines.push_back(Line);
  return Lines;
}

// A JSON reader gets the characters the launcher shows: those of UTF-8 text, and the
// replacement character for each stray byte; every ASCII character, controls too.
TEST(JsonQuotedTest, AJsonReaderGetsTheCharactersShown) {
  std::string Ascii, AsciiCodes;
  for (int Value = 0; Value < 128; ++Value) {
    Ascii += static_cast<char>(Value);
    AsciiCodes += (Value ? " " : "") + std::to_string(Value);
  }
  const std::vector<std::pair<std::string, std::string>> Cases = {
      {Ascii, AsciiCodes},
      {"", ""},
      {"\\u0041\\\"", "92 117 48 48 52 49 92 34"},
      {"Caf\xC3\xA9", "67 97 102 233"},
      {"\xD0\x96\xE2\x80\xA8\xF0\x9F\x98\x80", "1046 8232 128512"},
      {"Caf\xE9", "67 97 102 65533"},
      {"\x80\x81\x9F\xFF", "65533 65533 65533 65533"},
  };
  std::string Json = "[";
  std::vector<std::string> Expected;
  for (const auto& [Text, Codes] : Cases) {
    Json += (Expected.empty() ? "" : ",") + JsonQuoted(Text);
    Expected.push_back(Codes);
  }
  Json += "]";
  const auto Read = CodePointsReadByPython(Json);
  ASSERT_TRUE(Read) << "python3 could not read " << Json;
  EXPECT_EQ(*Read, Expected);
}

TEST(DescriptionTextTest, ShowsEachEntryWithKindRectangleCaptionAndTargets) {
  TMainFormInfo Info;
  Info.Menu.Caption = "Caf\xC3\xA9\x01 ";
  Info.Encoding = {1251, esDeclared};
  auto AddEntry = [&](int32_t Type, const char* Caption, const char* Target, const char* NT) {
    Info.Menu.Entries.push_back(TButtonInfo{Type, 10, 20, 100, 30, Caption, Target, NT, "", 0, {}});
  };
  AddEntry(btRunByPlatform, "Tools", R"(\t\9x.exe)", R"(\t\nt.exe)");
  AddEntry(btOpenDocument, "@@@", R"(\readme.txt)", "");
  AddEntry(btExit, "Exit", "", "");
  Info.Menu.Entries.back().Style.Hint = "Closes \x01it";
  Info.Menu.Entries.back().Style.TextColor = 0x00FF7F;

  std::string Text = DescriptionText(ecBadButtonTop, Info);
  EXPECT_NE(Text.find("Result: -1102 (ecBadButtonTop)\nEncoding: Windows-1251 (CodePage=1251)\n"),
            std::string::npos)
      << Text;
  // Quoted, so the trailing blank shows; UTF-8 as it is, a control character as <XX>.
  EXPECT_NE(Text.find("Caption: \"Caf\xC3\xA9<01> \"\n"), std::string::npos) << Text;
  EXPECT_NE(Text.find("Entries: 3\n"), std::string::npos);
  EXPECT_NE(Text.find("[0] btRunByPlatform top 10 left 20 width 100 height 30  caption \"Tools\""
                      "  target \"\\t\\9x.exe\"  targetNT \"\\t\\nt.exe\"\n"),
            std::string::npos)
      << Text;
  EXPECT_NE(Text.find("[1] btOpenDocument  top 10 left 20 width 100 height 30  caption \"@@@\" "
                      "(click area)  target \"\\readme.txt\"\n"),
            std::string::npos)
      << Text;
  EXPECT_NE(Text.find("[2] btExit          top 10 left 20 width 100 height 30  caption "
                      "\"Exit\"\n      Hint \"Closes <01>it\"  TextColor #00FF7F\n"),
            std::string::npos)
      << Text;
}

}  // namespace
