#include <gtest/gtest.h>

#include <cstdio>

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

// Each byte alone: printable ASCII stays (quote and backslash escaped), every other
// byte becomes \u00XX of its own value, so a reader gets back exactly the bytes.
TEST(JsonQuotedTest, EveryByteValueMapsToItself) {
  for (int Value = 0; Value < 256; ++Value) {
    std::string Byte(1, static_cast<char>(Value));
    std::string Inner = JsonQuoted(Byte);
    Inner = Inner.substr(1, Inner.size() - 2);
    char Escape[8];
    std::snprintf(Escape, sizeof Escape, "\\u00%02X", Value);
    if (Value == '"' || Value == '\\')
      EXPECT_EQ(Inner, "\\" + Byte);
    else if (Value >= 0x20 && Value < 0x7F)
      EXPECT_EQ(Inner, Byte);
    else
      EXPECT_EQ(Inner, Escape) << "byte " << Value;
  }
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
