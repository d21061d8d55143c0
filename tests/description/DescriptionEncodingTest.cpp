/*
 * Checks how a description's text encoding is chosen and applied. CodePageOfLanguage maps a
 * language tag to a Windows code page. ChooseTextEncoding weighs the bytes, a declared key and the
 * language, and EncodingName shows which of them decided. DecodeText turns the text into UTF-8
 * with the chosen code page. Each table row runs under SCOPED_TRACE, so a failure names its case.
 */
#include <gtest/gtest.h>

#include "UDescriptionEncoding.h"

namespace {

// The table shows that case is ignored ("JA-jp" gives 932) and that the Chinese TW, HK and Hant
// forms give 950 rather than 936. An empty tag, an unknown one, a whole word such as "russian" or
// one starting with a hyphen gives 0.
TEST(DescriptionEncoding, CodePageOfLanguage) {
  const struct {
    const char* Tag;
    uint32_t CodePage;
  } Cases[] = {
      {"en", 1252}, {"de-AT", 1252}, {"pl", 1250},   {"ru", 1251},   {"ru-UA", 1251},
      {"uk", 1251}, {"el", 1253},    {"tr", 1254},   {"he", 1255},   {"ar", 1256},
      {"lt", 1257}, {"vi", 1258},    {"th", 874},    {"ja", 932},    {"JA-jp", 932},
      {"zh", 936},  {"zh-CN", 936},  {"zh-TW", 950}, {"zh-HK", 950}, {"zh-Hant", 950},
      {"ko", 949},  {"", 0},         {"xx", 0},      {"russian", 0}, {"-ru", 0},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Tag);
    EXPECT_EQ(CodePageOfLanguage(Case.Tag), Case.CodePage);
  }
}

// Text that is valid UTF-8, plain ASCII included, is UTF-8 whatever is declared. Otherwise a
// declared number is tried first, with leading blanks allowed, then the language, and 1252 is
// assumed last. A declared 65001 or 437 counts as no code page, so it falls to the next source.
TEST(DescriptionEncoding, ChooseTextEncoding) {
  const struct {
    const char* Name;
    std::string Text;
    std::string Declared;
    std::string Language;
    uint32_t CodePage;
    TEncodingSource Source;
    const char* Shown;
  } Cases[] = {
      {"ASCII", "[MainForm]\nCaption=Setup", "", "", 65001, esUtf8, "UTF-8"},
      {"UTF-8 wins over a key", "Caption=Caf\u00e9", "1251", "ru", 65001, esUtf8, "UTF-8"},
      {"the key", "Caption=\xd3", "1251", "", 1251, esDeclared, "Windows-1251 (CodePage=1251)"},
      {"the key before the language", "Caption=\xd3", "1253", "ru", 1253, esDeclared,
       "Windows-1253 (CodePage=1253)"},
      {"the key with blanks", "Caption=\xd3", " 932", "", 932, esDeclared,
       "Windows-932 (CodePage=932)"},
      {"the language", "Caption=\xd3", "", "ru", 1251, esLanguage,
       "Windows-1251 (the language's code page)"},
      {"an unknown code page falls to the language", "Caption=\xd3", "437", "ja", 932, esLanguage,
       "Windows-932 (the language's code page)"},
      {"UTF-8 as a key is no code page", "Caption=\xd3", "65001", "", 1252, esAssumed,
       "Windows-1252 (assumed)"},
      {"not a number", "Caption=\xd3", "cyrillic", "", 1252, esAssumed, "Windows-1252 (assumed)"},
      {"nothing says", "Caption=\xe9", "", "", 1252, esAssumed, "Windows-1252 (assumed)"},
      {"an unknown language", "Caption=\xe9", "", "xx", 1252, esAssumed, "Windows-1252 (assumed)"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const TTextEncoding Encoding = ChooseTextEncoding(Case.Text, Case.Declared, Case.Language);
    EXPECT_EQ(Encoding.CodePage, Case.CodePage);
    EXPECT_EQ(Encoding.Source, Case.Source);
    EXPECT_EQ(EncodingName(Encoding), Case.Shown);
  }
}

TEST(DescriptionEncoding, DecodeTextKeepsUtf8AndConvertsTheRest) {
  EXPECT_EQ(DecodeText("Caf\u00e9", {65001, esUtf8}), "Caf\u00e9");
  EXPECT_EQ(DecodeText("\xd3\xf1", {1251, esDeclared}), "\u0423\u0441");
  EXPECT_EQ(DecodeText("\xd3\xf1", {1252, esAssumed}), "\u00d3\u00f1");
}

}  // namespace
