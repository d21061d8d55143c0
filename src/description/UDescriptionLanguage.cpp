/*
 * Matches description files, named install.ini or install.<tag>.ini, to the languages of the
 * user's locale. LanguagesOfLocale turns the locale variables into an ordered list of lower-case
 * tags. DescriptionLanguageOf reads the tag out of a file name. ChooseDescriptionFile walks the
 * list to pick a file and falls back to the default description.
 */
#include "UDescriptionLanguage.h"

#include <algorithm>

namespace {

constexpr const char* BaseName = "install";

std::string LowerCase(std::string Text) {
  for (char& Character : Text)
    if (Character >= 'A' && Character <= 'Z') Character = static_cast<char>(Character - 'A' + 'a');
  return Text;
}

// Accepts lower case only, so tags are lowercased before they are checked.
bool IsTagCharacter(char Character) {
  return (Character >= 'a' && Character <= 'z') || (Character >= '0' && Character <= '9') ||
         Character == '-';
}

// A tag is letters and digits in parts of one to eight, joined by hyphens.
bool IsLanguageTag(const std::string& Tag) {
  // Together with the next check, this refuses empty parts such as "en-", "-en" and "en--us".
  if (Tag.empty() || Tag.front() == '-' || Tag.back() == '-') return false;
  if (Tag.find("--") != std::string::npos) return false;
  return std::all_of(Tag.begin(), Tag.end(), IsTagCharacter);
}

// Keeps each tag at its first place and drops empty tags.
void AddOnce(std::vector<std::string>& Tags, const std::string& Tag) {
  if (!Tag.empty() && std::find(Tags.begin(), Tags.end(), Tag) == Tags.end()) Tags.push_back(Tag);
}

std::string Variable(const char* Value) {
  return Value ? Value : "";
}

}  // namespace

// Ignores case in the name and the extension, and the returned tag is lower case.
// "Install.RU-ua.INI" with ".ini" gives "ru-ua" and "install.ini" gives "". "installer.ini" fails
// because "er" does not start with a dot.
bool DescriptionLanguageOf(const std::string& Name, const std::string& Extension,
                           std::string& Tag) {
  const std::string Lower = LowerCase(Name);
  const std::string Suffix = LowerCase(Extension);
  const std::string Base = BaseName;
  if (Lower.size() < Base.size() + Suffix.size() || Lower.rfind(Base, 0) != 0 ||
      Lower.compare(Lower.size() - Suffix.size(), Suffix.size(), Suffix) != 0)
    return false;
  const std::string Middle = Lower.substr(Base.size(), Lower.size() - Base.size() - Suffix.size());
  if (Middle.empty()) {
    Tag.clear();
    return true;
  }
  if (Middle.front() != '.' || !IsLanguageTag(Middle.substr(1))) return false;
  Tag = Middle.substr(1);
  return true;
}

// Drops the encoding and modifier and turns underscores into hyphens: "en_US.UTF-8" gives "en-us",
// and "C" gives "".
std::string LanguageTagOfLocale(const std::string& Locale) {
  std::string Tag = LowerCase(Locale.substr(0, Locale.find_first_of(".@")));
  std::replace(Tag.begin(), Tag.end(), '_', '-');
  if (Tag == "c" || Tag == "posix" || !IsLanguageTag(Tag)) return "";
  return Tag;
}

// Tags from LANGUAGE's colon-separated list come first, followed by the first non-empty of LC_ALL,
// LC_MESSAGES and LANG. With LANGUAGE "fr:de" and LANG "fr_FR.UTF-8" the result is "fr", "de",
// "fr-fr".
std::vector<std::string> LanguagesOfLocale(const char* Language, const char* LcAll,
                                           const char* LcMessages, const char* Lang) {
  std::vector<std::string> Tags;
  const std::string List = Variable(Language);
  for (std::size_t Start = 0; Start <= List.size();) {
    const std::size_t End = std::min(List.find(':', Start), List.size());
    AddOnce(Tags, LanguageTagOfLocale(List.substr(Start, End - Start)));
    Start = End + 1;
  }
  std::string Messages = Variable(LcAll);
  if (Messages.empty()) Messages = Variable(LcMessages);
  if (Messages.empty()) Messages = Variable(Lang);
  AddOnce(Tags, LanguageTagOfLocale(Messages));
  return Tags;
}

std::string ChooseDescriptionFile(const std::vector<std::string>& Languages,
                                  const std::vector<std::string>& Names) {
  auto Find = [&Names](const std::string& Wanted) -> std::string {
    for (const std::string& Name : Names) {
      std::string Tag;
      if (DescriptionLanguageOf(Name, ".ini", Tag) && Tag == Wanted) return Name;
    }
    return "";
  };
  for (const std::string& Language : Languages) {
    const std::string Tag = LowerCase(Language);
    if (std::string Found = Find(Tag); !Found.empty()) return Found;
    // The cut is at the first hyphen, so "zh-hant-tw" falls back to "zh", not to "zh-hant".
    const std::size_t Region = Tag.find('-');
    if (Region == std::string::npos) continue;
    if (std::string Found = Find(Tag.substr(0, Region)); !Found.empty()) return Found;
  }
  // When no language matched, this gives the default install.ini, or "" when there is none.
  return Find("");
}
