// The launcher's own texts: the table each language tag picks, and what every table
// must hold for the window and the message boxes to show it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UResourceStrings.h"
#include "UUtf8Text.h"

namespace {

int Occurrences(const std::string& Text, const std::string& Part) {
  int Count = 0;
  for (auto At = Text.find(Part); At != std::string::npos; At = Text.find(Part, At + 1)) ++Count;
  return Count;
}

// Each tag with the Cancel button of the table it picks, which names the language.
struct TLanguageCase {
  const char* Tag;
  const char* Cancel;
};
const TLanguageCase Translated[] = {
    {"de", "Abbrechen"},   {"de-at", "Abbrechen"}, {"fr", "Annuler"},      {"fr-ca", "Annuler"},
    {"es", "Cancelar"},    {"es-mx", "Cancelar"},  {"it", "Annulla"},      {"pt", "Cancelar"},
    {"pt-br", "Cancelar"}, {"nl", "Annuleren"},    {"nl-be", "Annuleren"}, {"pl", "Anuluj"},
    {"cs", "Storno"},      {"ru", "Отмена"},       {"ja", "キャンセル"},   {"zh", "取消"},
    {"zh-cn", "取消"},     {"zh-sg", "取消"},      {"zh-hans", "取消"},    {"zh-hans-cn", "取消"},
};

TEST(LauncherTexts, EachLanguagePicksItsOwnTable) {
  for (const auto& Case : Translated) {
    SCOPED_TRACE(Case.Tag);
    const TLauncherTexts& Texts = LauncherTexts(Case.Tag);
    EXPECT_NE(&Texts, &EnglishTexts);
    EXPECT_STREQ(Texts.SelectPlatformCancel, Case.Cancel);
  }
  EXPECT_NE(&LauncherTexts("pt"), &LauncherTexts("es"));
}

TEST(LauncherTexts, TraditionalChineseAndLanguagesWithoutTextsGetEnglish) {
  for (const char* Tag : {"", "en", "en-gb", "sv", "zh-tw", "zh-hk", "zh-mo", "zh-hant",
                          "zh-hant-tw", "d", "deu", "pt_br"}) {
    SCOPED_TRACE(Tag);
    EXPECT_EQ(&LauncherTexts(Tag), &EnglishTexts);
  }
}

// The English texts are the ones users have always seen, to the byte.
TEST(LauncherTexts, EnglishIsUnchanged) {
  const std::vector<std::string> Expected = {
      "Load system info. fail!",
      "Invalid Button Type",
      "Can not execute program: %s!",
      "No program associate to file %s!",
      "Can not open file %s\"!",
      "Select OS",
      "Please choose an operating system:",
      "Microsoft Windows 95/98",
      "Microsoft Windows NT",
      "Install",
      "Cancel",
  };
  std::vector<std::string> Texts;
  for (auto Field : LauncherTextFields) Texts.push_back(EnglishTexts.*Field);
  EXPECT_EQ(Texts, Expected);
  EXPECT_STREQ(EnglishTexts.LoadSystemInfoFail, rsLoadSystemInfoFail);
  EXPECT_STREQ(EnglishTexts.CanNotOpenFile, rsCanNotOpenFile);
}

// Every table holds every text, in UTF-8, with the path's %s where English has it,
// once, and no other directive that the path would not fill.
TEST(LauncherTexts, EveryTableHoldsEveryTextWithItsPathOnce) {
  for (const auto& Case : Translated) {
    SCOPED_TRACE(Case.Tag);
    const TLauncherTexts& Texts = LauncherTexts(Case.Tag);
    for (std::size_t Field = 0; Field < std::size(LauncherTextFields); ++Field) {
      SCOPED_TRACE(EnglishTexts.*LauncherTextFields[Field]);
      const char* Text = Texts.*LauncherTextFields[Field];
      ASSERT_NE(Text, nullptr);
      EXPECT_NE(std::string(Text), "");
      EXPECT_TRUE(IsValidUtf8(Text));
      EXPECT_EQ(Occurrences(Text, "%s"),
                Occurrences(EnglishTexts.*LauncherTextFields[Field], "%s"));
      EXPECT_EQ(Occurrences(Text, "%"), Occurrences(Text, "%s"));
    }
  }
}

TEST(LauncherTexts, MessageWithPathQuotesThePathInEveryLanguage) {
  EXPECT_EQ(MessageWithPath(LauncherTexts("de").CanNotExecuteProgram, "/m/setup.sh"),
            "Das Programm \"/m/setup.sh\" kann nicht ausgeführt werden.");
  EXPECT_EQ(MessageWithPath(LauncherTexts("ja").CanNotOpenFile, "D:\\a.txt"),
            "ファイル \"D:\\a.txt\" を開けません。");
  EXPECT_EQ(MessageWithPath(rsCanNotOpenFile, "x"), "Can not open file \"x\"\"!");
}

}  // namespace
