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

TEST(JsonQuotedTest, EscapesWhatJsonNeedsAndKeepsEveryByte) {
  struct TCase {
    std::string Text;
    std::string Json;
  };
  const TCase Cases[] = {
      {"", R"("")"},
      {R"(\setup\setup.exe)", R"("\\setup\\setup.exe")"},
      {R"(say "hi")", R"("say \"hi\"")"},
      {"Caf\xE9", R"("Caf\u00E9")"},
      {std::string("a\0b", 3), R"("a\u0000b")"},
      {"\t\r\n\x1F\x7F\x80\xFF", R"("\u0009\u000D\u000A\u001F\u007F\u0080\u00FF")"},
      {"/ ~", R"("/ ~")"},
  };
  for (const TCase& Case : Cases) EXPECT_EQ(JsonQuoted(Case.Text), Case.Json) << Case.Text;
}

// What an independent reader, Python's json module, makes of Json, a JSON array of
// strings: one line per string, of its characters' code points. Nothing when the
// reader fails.
std::optional<std::vector<std::string>> CodePointsReadByPython(const std::string& Json) {
  const std::optional<std::string> Text = ReadBackByPython(
      Json, "import json, sys\nfor Text in json.load(open(sys.argv[1])): print(*map(ord, Text))\n");
  if (!Text) return std::nullopt;
  std::vector<std::string> Lines;
  std::istringstream Stream(*Text);
  for (std::string Line; std::getline(Stream, Line);) Lines.push_back(Line);
  return Lines;
}

std::string CodePointsOf(const std::string& Bytes) {
  std::string Line;
  for (unsigned char Byte : Bytes) Line += (Line.empty() ? "" : " ") + std::to_string(Byte);
  return Line;
}

// Every byte value, alone and all in one text, reaches a JSON reader as the character
// of the same value, from an output that is plain ASCII.
TEST(JsonQuotedTest, AJsonReaderGetsBackEveryByte) {
  std::string AllBytes;
  for (int Value = 0; Value < 256; ++Value) AllBytes += static_cast<char>(Value);
  std::vector<std::string> Texts = {AllBytes, "\\u0041\\\"", ""};
  for (char Byte : AllBytes) Texts.push_back(std::string(1, Byte));

  std::string Json = "[";
  std::vector<std::string> Expected;
  for (const std::string& Text : Texts) {
    const std::string Quoted = JsonQuoted(Text);
    for (unsigned char Byte : Quoted) EXPECT_LT(Byte, 0x80) << Quoted;
    Json += (Expected.empty() ? "" : ",") + Quoted;
    Expected.push_back(CodePointsOf(Text));
  }
  Json += "]";
  const auto Read = CodePointsReadByPython(Json);
  ASSERT_TRUE(Read) << "python3 could not read " << Json;
  EXPECT_EQ(*Read, Expected);
}

TEST(DescriptionTextTest, ShowsEachEntryWithKindRectangleCaptionAndTargets) {
  TMainFormInfo Info;
  Info.Caption = "Caf\xE9 ";
  auto AddEntry = [&](int32_t Type, const char* Caption, const char* Target, const char* NT) {
    Info.Entries.push_back(
        std::make_unique<TButtonInfo>(TButtonInfo{Type, 10, 20, 100, 30, Caption, Target, NT, ""}));
  };
  AddEntry(btRunByPlatform, "Tools", R"(\t\9x.exe)", R"(\t\nt.exe)");
  AddEntry(btOpenDocument, "@@@", R"(\readme.txt)", "");
  AddEntry(btExit, "Exit", "", "");

  std::string Text = DescriptionText(ecBadButtonTop, Info);
  EXPECT_NE(Text.find("Result: -1102 (ecBadButtonTop)\n"), std::string::npos);
  // Quoted, so the trailing blank shows; the byte above 127 as <XX>.
  EXPECT_NE(Text.find("Caption: \"Caf<E9> \"\n"), std::string::npos) << Text;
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
                      "\"Exit\"\n"),
            std::string::npos)
      << Text;
}

}  // namespace
