/*
 * Chooses the code page of a description's text and turns that text into UTF-8. ChooseTextEncoding
 * tries valid UTF-8 first, then the CodePage key through DeclaredCodePage, then the language tag
 * through CodePageOfLanguage. It records which step decided in the returned TTextEncoding.
 * DecodeText and EncodingName then work from that choice.
 */
#include "UDescriptionEncoding.h"

#include "CodePage.h"
#include "UUtf8Text.h"
#include "UUtilities.h"

namespace {

struct TLanguageCodePage {
  const char* Language;
  uint32_t CodePage;
};

// The ANSI code page Windows gives each language; a region changes it only for Chinese.
constexpr TLanguageCodePage LanguageCodePages[] = {
    {"af", 1252}, {"ca", 1252}, {"da", 1252}, {"de", 1252}, {"en", 1252}, {"es", 1252},
    {"eu", 1252}, {"fi", 1252}, {"fo", 1252}, {"fr", 1252}, {"ga", 1252}, {"gl", 1252},
    {"id", 1252}, {"is", 1252}, {"it", 1252}, {"ms", 1252}, {"nb", 1252}, {"nl", 1252},
    {"nn", 1252}, {"no", 1252}, {"pt", 1252}, {"sv", 1252}, {"sw", 1252}, {"cs", 1250},
    {"hr", 1250}, {"hu", 1250}, {"pl", 1250}, {"ro", 1250}, {"sk", 1250}, {"sl", 1250},
    {"sq", 1250}, {"bs", 1250}, {"be", 1251}, {"bg", 1251}, {"kk", 1251}, {"mk", 1251},
    {"ru", 1251}, {"sr", 1251}, {"uk", 1251}, {"el", 1253}, {"az", 1254}, {"tr", 1254},
    {"uz", 1254}, {"he", 1255}, {"ar", 1256}, {"fa", 1256}, {"ur", 1256}, {"et", 1257},
    {"lt", 1257}, {"lv", 1257}, {"vi", 1258}, {"th", 874},  {"ja", 932},  {"ko", 949},
    {"zh", 936},
};

// Expects a lower-case tag. It matches the three regions exactly and any tag beginning "zh-hant".
bool IsTraditionalChinese(const std::string& Tag) {
  return Tag == "zh-tw" || Tag == "zh-hk" || Tag == "zh-mo" || Tag.rfind("zh-hant", 0) == 0;
}

}  // namespace

// Traditional Chinese is checked before the tag is cut at its first hyphen: "ZH-TW" gives 950,
// while "zh-cn" is cut to "zh" and gives 936. An empty tag matches no entry and gives 0.
uint32_t CodePageOfLanguage(const std::string& Tag) {
  const std::string Lower = AsciiLowerCase(Tag);
  if (IsTraditionalChinese(Lower)) return 950;
  const std::string Language = Lower.substr(0, Lower.find('-'));
  for (const auto& Entry : LanguageCodePages)
    if (Language == Entry.Language) return Entry.CodePage;
  return 0;
}

// Zero and negative numbers give 0, and so does any number IsSupportedCodePage refuses.
uint32_t DeclaredCodePage(const std::string& Value) {
  int32_t Number = 0;
  if (!TryStrToInt(Value, Number) || Number <= 0) return 0;
  const auto CodePage = static_cast<uint32_t>(Number);
  return IsSupportedCodePage(CodePage) ? CodePage : 0;
}

TTextEncoding ChooseTextEncoding(const std::string& Text, const std::string& DeclaredValue,
                                 const std::string& LanguageTag) {
  // Plain ASCII is valid UTF-8, so such a file is read as UTF-8 whatever its CodePage key says.
  if (IsValidUtf8(Text)) return {CodePageUtf8, esUtf8};
  if (const uint32_t Declared = DeclaredCodePage(DeclaredValue)) return {Declared, esDeclared};
  if (const uint32_t OfLanguage = CodePageOfLanguage(LanguageTag)) return {OfLanguage, esLanguage};
  return {CodePageWestern, esAssumed};
}

std::string DecodeText(const std::string& Text, const TTextEncoding& Encoding) {
  // A value cut at the reader's length limit may end inside a character.
  if (Encoding.CodePage == CodePageUtf8) return ValidUtf8(Text);
  return CodePageToUtf8(Text, Encoding.CodePage);
}

// A declared 1251 reads "Windows-1251 (CodePage=1251)". The default branch covers every source
// other than a declared or language code page.
std::string EncodingName(const TTextEncoding& Encoding) {
  if (Encoding.CodePage == CodePageUtf8) return "UTF-8";
  const std::string Number = std::to_string(Encoding.CodePage);
  const std::string Name = "Windows-" + Number;
  switch (Encoding.Source) {
    case esDeclared:
      return Name + " (" + CodePageKey + "=" + Number + ")";
    case esLanguage:
      return Name + " (the language's code page)";
    default:
      return Name + " (assumed)";
  }
}
