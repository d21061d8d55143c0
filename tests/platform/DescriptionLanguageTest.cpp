// Which description a user's languages choose: from the environment's variables (as
// gettext reads them) to the file of the medium's folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DescriptionLanguage.h"

namespace {

// A name matches when it is "install" in any case, then an optional dotted tag, then the given
// extension, also in any case. The tag comes back lower-cased, so "Install.Zh-Hans-CN.Ini" gives
// "zh-hans-cn". A name is refused if a tag part is empty or too long, if it has an underscore, if
// it has a leading, trailing or doubled hyphen, or if anything follows the extension.
TEST(DescriptionLanguageOf, TellsTheTagOfADescriptionFileInAnyCase) {
  const struct {
    const char* Name;
    const char* Extension;
    bool IsDescription;
    const char* Tag;
  } Cases[] = {
      {"install.ini", ".ini", true, ""},
      {"INSTALL.INI", ".ini", true, ""},
      {"install.de.ini", ".ini", true, "de"},
      {"INSTALL.PT-BR.INI", ".ini", true, "pt-br"},
      {"Install.Zh-Hans-CN.Ini", ".ini", true, "zh-hans-cn"},
      {"install.de.txt", ".txt", true, "de"},
      {"install.de.txt", ".ini", false, ""},
      {"install.de.ini.bak", ".ini", false, ""},
      {"setup.de.ini", ".ini", false, ""},
      {"installde.ini", ".ini", false, ""},
      {"install..ini", ".ini", false, ""},
      {"install.de_de.ini", ".ini", false, ""},
      {"install.-de.ini", ".ini", false, ""},
      {"install.de-.ini", ".ini", false, ""},
      {"install.de--at.ini", ".ini", false, ""},
      {"install.toolongpart.ini", ".ini", false, ""},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // The tag is preset and checked only for descriptions, so nothing is asserted about it on a
    // refusal.
    std::string Tag = "unchanged";
    EXPECT_EQ(DescriptionLanguageOf(Case.Name, Case.Extension, Tag), Case.IsDescription);
    if (Case.IsDescription) {
      EXPECT_EQ(Tag, Case.Tag);
    }
  }
}

// The items of LANGUAGE, split at colons, come first. Then comes the first non-empty one of
// LC_ALL, LC_MESSAGES and LANG. The encoding and the "@" modifier are dropped, "_" becomes "-",
// all is lower case, and each tag is kept once. For "de::de:fr:" with LANG "fr", the empty items
// and the second "de" are skipped, and LANG's "fr" is already present, so the result is {"de",
// "fr"}. C, C.UTF-8, POSIX or no locale give an empty list even with LANGUAGE set.
TEST(LanguagesOfLocale, TakesLanguageThenTheMessagesLocaleOnceEach) {
  const struct {
    const char* Name;
    const char *Language, *LcAll, *LcMessages, *Lang;
    std::vector<std::string> Expected;
  } Cases[] = {
      {"nothing set", nullptr, nullptr, nullptr, nullptr, {}},
      {"LANG alone", nullptr, nullptr, nullptr, "de_DE.UTF-8", {"de-de"}},
      {"modifier dropped", nullptr, nullptr, nullptr, "de_AT@euro", {"de-at"}},
      {"LANGUAGE list in order, then LANG",
       "fr:de_CH",
       nullptr,
       nullptr,
       "it_IT.UTF-8",
       {"fr", "de-ch", "it-it"}},
      {"repeats and empty items skipped", "de::de:fr:", nullptr, nullptr, "fr", {"de", "fr"}},
      {"LC_ALL before LC_MESSAGES and LANG", nullptr, "es_ES", "de_DE", "it_IT", {"es-es"}},
      {"LC_MESSAGES before LANG", nullptr, "", "de_DE", "it_IT", {"de-de"}},
      {"C ignores LANGUAGE", "de", nullptr, nullptr, "C", {}},
      {"C.UTF-8 too", "de", nullptr, nullptr, "C.UTF-8", {}},
      {"POSIX too", "de", "POSIX", nullptr, "de_DE", {}},
      {"no locale at all is C", "de", nullptr, nullptr, nullptr, {}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    EXPECT_EQ(LanguagesOfLocale(Case.Language, Case.LcAll, Case.LcMessages, Case.Lang),
              Case.Expected);
  }
}

// The whole choice on Linux: the environment and the medium's files to the description.
TEST(ChooseDescriptionFile, TheFirstLanguageWithADescriptionWinsElseInstallIni) {
  // Only the three .ini names are descriptions here, so setup.exe and install.fr.txt are never
  // chosen.
  const std::vector<std::string> Medium = {"install.ini", "install.de.ini", "INSTALL.PT-BR.INI",
                                           "setup.exe", "install.fr.txt"};
  const struct {
    const char* Name;
    const char *Language, *Lang;
    std::vector<std::string> Files;
    // Chosen is empty when no tag matches and install.ini is absent. Among names that differ only
    // in case, the lower-case one wins, and two other spellings cancel out, falling back to
    // install.ini.
    const char* Chosen;
  } Cases[] = {
      {"no locale", nullptr, nullptr, Medium, "install.ini"},
      {"C", nullptr, "C", Medium, "install.ini"},
      {"POSIX", "de", "POSIX", Medium, "install.ini"},
      {"language from its region", nullptr, "de_DE.UTF-8", Medium, "install.de.ini"},
      {"region in capitals", nullptr, "pt_BR.UTF-8", Medium, "INSTALL.PT-BR.INI"},
      {"other region of the language: none for pt", nullptr, "pt_PT.UTF-8", Medium, "install.ini"},
      {"region before language",
       nullptr,
       "de_AT.UTF-8",
       {"install.ini", "install.de.ini", "Install.De-AT.ini"},
       "Install.De-AT.ini"},
      {"no such language", nullptr, "ja_JP.UTF-8", Medium, "install.ini"},
      {"only a .txt for it", nullptr, "fr_FR.UTF-8", Medium, "install.ini"},
      {"LANGUAGE first", "pt_BR:de", "de_DE.UTF-8", Medium, "INSTALL.PT-BR.INI"},
      {"LANGUAGE in its order", "de:pt_BR", "pt_BR.UTF-8", Medium, "install.de.ini"},
      {"LANGUAGE skips what is missing", "ja:it", "de_DE.UTF-8", Medium, "install.de.ini"},
      {"no default and no match", nullptr, "ja_JP.UTF-8", {"install.de.ini"}, ""},
      {"no default, a match", nullptr, "de_DE.UTF-8", {"install.de.ini"}, "install.de.ini"},
      {"the lower-case one of two",
       nullptr,
       "de_DE.UTF-8",
       {"install.ini", "INSTALL.DE.INI", "install.de.ini"},
       "install.de.ini"},
      {"two others in case: neither",
       nullptr,
       "de_DE.UTF-8",
       {"install.ini", "INSTALL.DE.INI", "Install.De.Ini"},
       "install.ini"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // LC_ALL and LC_MESSAGES are null here, so only LANGUAGE and LANG decide.
    EXPECT_EQ(ChooseDescriptionFile(LanguagesOfLocale(Case.Language, nullptr, nullptr, Case.Lang),
                                    Case.Files),
              Case.Chosen);
  }
}

// Windows gives tags with a script; each part is dropped in turn.
TEST(ChooseDescriptionFile, DropsTheTagsPartsFromTheEnd) {
  // Each tag is lower-cased and shortened from its end. "zh-Hant-TW" tries zh-hant-tw, then
  // zh-hant, then zh. {"en-US", "zh-TW"} tries en-us and en before zh-tw and zh. "not a tag"
  // matches nothing and falls back to install.ini.
  const std::vector<std::string> Files = {"install.ini", "install.zh-hans.ini", "install.zh.ini"};
  EXPECT_EQ(ChooseDescriptionFile({"zh-Hans-CN"}, Files), "install.zh-hans.ini");
  EXPECT_EQ(ChooseDescriptionFile({"zh-Hant-TW"}, Files), "install.zh.ini");
  EXPECT_EQ(ChooseDescriptionFile({"en-US", "zh-TW"}, Files), "install.zh.ini");
  EXPECT_EQ(ChooseDescriptionFile({"not a tag"}, Files), "install.ini");
}

}  // namespace
