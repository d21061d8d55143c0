// Which code page a description's text is read in. Text that is valid UTF-8 is UTF-8;
// other text is in a Windows code page: the one the [MainForm] key CodePage names, else
// the one the description's language is written in on Windows, else Windows-1252.
#pragma once

#include <cstdint>
#include <string>

// The [MainForm] key that names the code page of text that is not UTF-8.
inline constexpr const char* CodePageKey = "CodePage";

// Where a description's code page came from.
enum TEncodingSource : int32_t {
  esUtf8 = 0,      // the text is valid UTF-8
  esDeclared = 1,  // the CodePage key names it
  esLanguage = 2,  // the language of the file's name is written in it on Windows
  esAssumed = 3,   // nothing says: Windows-1252, as Western Windows systems write
};

struct TTextEncoding {
  uint32_t CodePage = 65001;
  TEncodingSource Source = esUtf8;
};

// The code page Windows writes Tag's language in ("ru" and "ru-ua": 1251; "ja": 932;
// "zh-tw": 950), or 0 when the tag names no language we know of.
uint32_t CodePageOfLanguage(const std::string& Tag);

// The code page DeclaredCodePage (the CodePage key's value) names, or 0 when it names
// none that a description may use.
uint32_t DeclaredCodePage(const std::string& Value);

// How Text, a whole description, is read. DeclaredValue is its CodePage key's value
// ("" when there is none), LanguageTag the language of its file's name ("" for the
// default description).
TTextEncoding ChooseTextEncoding(const std::string& Text, const std::string& DeclaredValue,
                                 const std::string& LanguageTag);

// Text, read as Encoding says, as valid UTF-8 (U+FFFD for what is not).
std::string DecodeText(const std::string& Text, const TTextEncoding& Encoding);

// What authors read about an encoding: "UTF-8", "Windows-1251 (CodePage=1251)",
// "Windows-1251 (the language's code page)", "Windows-1252 (assumed)".
std::string EncodingName(const TTextEncoding& Encoding);
