#include <algorithm>

#include "DescriptionLanguage.h"
#include "UserLanguages.h"
#include "win32_WideText.h"
#include "win32_Windows.h"

// The list comes as names ("de-DE"), each ended by a null, the whole by a second one.
std::vector<std::string> UserLanguages() {
  ULONG Count = 0;
  ULONG Length = 0;
  if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &Count, nullptr, &Length)) return {};
  std::wstring Names(Length, L'\0');
  if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &Count, Names.data(), &Length)) return {};
  std::vector<std::string> Languages;
  for (std::size_t Start = 0; Start < Names.size() && Names[Start] != L'\0';) {
    const std::size_t End = std::min(Names.find(L'\0', Start), Names.size());
    const std::string Tag = LanguageTagOfLocale(WideToUtf8(Names.substr(Start, End - Start)));
    if (!Tag.empty()) Languages.push_back(Tag);
    Start = End + 1;
  }
  return Languages;
}
