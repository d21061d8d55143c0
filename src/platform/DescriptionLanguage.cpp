/*
 * Turns language tags into description file names and back, reads the gettext locale variables
 * into an ordered list of tags, and picks a folder's description for that list. Names are
 * lower-cased before they are parsed, so every tag that comes out is lower case and IsLanguageTag
 * can accept lower-case letters only. ChooseDescriptionFile tries each tag, then the same tag with
 * trailing parts dropped, through DescriptionOfTag, which also settles names that differ only in
 * case.
 */
#include "DescriptionLanguage.h"

#include <algorithm>

#include "UUtilities.h"

namespace {

constexpr const char* BaseName = "install";

std::string NameOf(const std::string& Tag, const char* Extension) {
  return std::string(BaseName) + (Tag.empty() ? "" : "." + Tag) + Extension;
}

bool IsTagCharacter(char Character) {
  return (Character >= 'a' && Character <= 'z') || (Character >= '0' && Character <= '9') ||
         Character == '-';
}

// A tag is letters and digits in parts of one to eight, joined by hyphens.
bool IsLanguageTag(const std::string& Tag) {
  // Only lower-case letters, digits and hyphens pass, so callers lower-case first; an empty tag is
  // rejected here.
  if (Tag.empty() || !std::all_of(Tag.begin(), Tag.end(), IsTagCharacter)) return false;
  // Start may equal the size, so the part after the last hyphen is checked too: "de-" ends with an
  // empty part and fails, as does "-de"; "zh-hans-cn" has parts of 2, 4 and 2 letters and passes.
  for (std::size_t Start = 0; Start <= Tag.size();) {
    const std::size_t End = std::min(Tag.find('-', Start), Tag.size());
    if (End == Start || End - Start > 8) return false;
    Start = End + 1;
  }
  return true;
}

void AddOnce(std::vector<std::string>& Tags, const std::string& Tag) {
  // Empty tags, which LanguageTagOfLocale gives for unusable entries, are skipped; a repeat keeps
  // the position of its first occurrence.
  if (!Tag.empty() && std::find(Tags.begin(), Tags.end(), Tag) == Tags.end()) Tags.push_back(Tag);
}

std::string Variable(const char* Value) {
  return Value ? Value : "";
}

// "zh-hans" for "zh-hans-cn"; "" for "zh".
std::string WithoutLastPart(const std::string& Tag) {
  const std::size_t Hyphen = Tag.rfind('-');
  return Hyphen == std::string::npos ? "" : Tag.substr(0, Hyphen);
}

// The one name among Names of the description for Tag. Of several that differ in
// case only, the one written in lower case; without it none.
std::string DescriptionOfTag(const std::vector<std::string>& Names, const std::string& Tag) {
  std::vector<std::string> Matches;
  for (const std::string& Name : Names) {
    std::string NameTag;
    if (DescriptionLanguageOf(Name, ".ini", NameTag) && NameTag == Tag) Matches.push_back(Name);
  }
  // A single match is returned in the case it is written in, such as "Install.DE.ini".
  if (Matches.size() == 1) return Matches.front();
  // With several case variants, only the one spelled exactly in lower case is chosen; if none is,
  // the result is "".
  const std::string Lower = StoredDescriptionNameOf(Tag);
  return std::find(Matches.begin(), Matches.end(), Lower) != Matches.end() ? Lower : "";
}

}  // namespace

std::string ReadableDescriptionNameOf(const std::string& Tag) {
  return NameOf(Tag, ".txt");
}

std::string StoredDescriptionNameOf(const std::string& Tag) {
  return NameOf(Tag, ".ini");
}

bool DescriptionLanguageOf(const std::string& Name, const std::string& Extension,
                           std::string& Tag) {
  const std::string Lower = AsciiLowerCase(Name);
  const std::string Suffix = AsciiLowerCase(Extension);
  const std::string Base = BaseName;
  // The size test comes first so that the suffix comparison cannot start before the beginning of
  // Name.
  if (Lower.size() < Base.size() + Suffix.size() || Lower.rfind(Base, 0) != 0 ||
      Lower.compare(Lower.size() - Suffix.size(), Suffix.size(), Suffix) != 0)
    return false;
  const std::string Middle = Lower.substr(Base.size(), Lower.size() - Base.size() - Suffix.size());
  if (Middle.empty()) {
    Tag.clear();
    return true;
  }
  // "installer.ini" leaves "er", which does not start with '.', so it is no description.
  if (Middle.front() != '.' || !IsLanguageTag(Middle.substr(1))) return false;
  Tag = Middle.substr(1);
  return true;
}

std::string LanguageOfDescriptionPath(const std::string& Path) {
  std::string Tag;
  // With no separator, npos + 1 wraps to 0 and the whole Path is the name.
  const std::string Name = Path.substr(Path.find_last_of("/\\") + 1);
  return DescriptionLanguageOf(Name, ".ini", Tag) ? Tag : "";
}

std::string LanguageTagOfLocale(const std::string& Locale) {
  // The codeset and modifier are dropped: "de_DE.UTF-8@euro" becomes "de_DE", then "de-de".
  std::string Tag = AsciiLowerCase(Locale.substr(0, Locale.find_first_of(".@")));
  std::replace(Tag.begin(), Tag.end(), '_', '-');
  if (Tag == "c" || Tag == "posix" || !IsLanguageTag(Tag)) return "";
  return Tag;
}

std::vector<std::string> LanguagesOfLocale(const char* Language, const char* LcAll,
                                           const char* LcMessages, const char* Lang) {
  std::string Messages = Variable(LcAll);
  if (Messages.empty()) Messages = Variable(LcMessages);
  if (Messages.empty()) Messages = Variable(Lang);
  const std::string MessagesTag = LanguageTagOfLocale(Messages);
  std::vector<std::string> Tags;
  // A C, POSIX or missing messages locale gives no languages, even when LANGUAGE lists some.
  if (MessagesTag.empty()) return Tags;
  const std::string List = Variable(Language);
  // An empty LANGUAGE yields a single empty entry, which AddOnce skips.
  for (std::size_t Start = 0; Start <= List.size();) {
    const std::size_t End = std::min(List.find(':', Start), List.size());
    AddOnce(Tags, LanguageTagOfLocale(List.substr(Start, End - Start)));
    Start = End + 1;
  }
  AddOnce(Tags, MessagesTag);
  return Tags;
}

std::string ChooseDescriptionFile(const std::vector<std::string>& Languages,
                                  const std::vector<std::string>& Names) {
  for (const std::string& Language : Languages) {
    // The loop stops once WithoutLastPart returns "", which is no tag; a language that is not a
    // valid tag is skipped altogether.
    for (std::string Tag = AsciiLowerCase(Language); IsLanguageTag(Tag); Tag = WithoutLastPart(Tag))
      if (std::string Found = DescriptionOfTag(Names, Tag); !Found.empty()) return Found;
  }
  // The default install.ini, subject to the same rules for names that differ only in case.
  return DescriptionOfTag(Names, "");
}
