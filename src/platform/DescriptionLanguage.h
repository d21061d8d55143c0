// A medium holds its default description, install.ini, and beside it one per language:
// install.<tag>.ini, where tag is a language ("de") or a language and its region
// ("pt-br"), in any case. The launcher takes the first of the user's languages that has
// one.
#pragma once

#include <string>
#include <vector>

// The description as authors write it, and as the launcher reads it once packed.
inline constexpr const char* ReadableDescriptionName = "install.txt";
inline constexpr const char* StoredDescriptionName = "install.ini";

// The description file names of the language Tag, in lower case ("" for the default
// description): install.<tag>.txt and install.<tag>.ini.
std::string ReadableDescriptionNameOf(const std::string& Tag);
std::string StoredDescriptionNameOf(const std::string& Tag);

// The language tag of a description file's name, lower case: "pt-br" for
// "INSTALL.PT-BR.INI", "" for "install.ini". Extension is ".ini" or ".txt" (matched in
// any case). False when Name is no description file of that extension.
bool DescriptionLanguageOf(const std::string& Name, const std::string& Extension, std::string& Tag);

// The language tag of the stored description at Path, a path to an install*.ini: "ru"
// for ".../install.ru.ini", "" for install.ini or any other name.
std::string LanguageOfDescriptionPath(const std::string& Path);

// A locale name as a language tag: "de_DE.UTF-8@euro" gives "de-de", "pt" gives "pt";
// "C", "POSIX" and "" give "".
std::string LanguageTagOfLocale(const std::string& Locale);

// The user's languages on Linux, in order, as gettext takes them: each of LANGUAGE's
// colon-separated list, then the locale that messages are shown in (LC_ALL, else
// LC_MESSAGES, else LANG). Null or empty variables are skipped; so are repeats. Where
// that locale is C or POSIX (or none is set) messages are untranslated, LANGUAGE
// notwithstanding: there are no languages then.
std::vector<std::string> LanguagesOfLocale(const char* Language, const char* LcAll,
                                           const char* LcMessages, const char* Lang);

// The description file to show, of the names in a medium's folder: for each of
// Languages in order, install.<tag>.ini for the whole tag, then for the tag with its
// last part dropped, and so on ("zh-hans-cn", "zh-hans", "zh"); else install.ini.
// Where several names differ only in case, the one written in lower case counts, and
// without it none of them, as the default description has always been found. Returns
// the name as found (its case kept), or "" when there is none of them.
std::string ChooseDescriptionFile(const std::vector<std::string>& Languages,
                                  const std::vector<std::string>& Names);
