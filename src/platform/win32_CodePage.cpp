// Windows' own converters.
#include "CodePageSystem.h"
#include "win32_WideText.h"
#include "win32_Windows.h"

// Converts through UTF-16: the first call only measures and the second writes.
// MB_ERR_INVALID_CHARS makes a byte sequence that is invalid in CodePage fail rather than become a
// replacement character. Empty input succeeds and leaves Utf8 as it was.
bool SystemCodePageToUtf8(const std::string& Text, uint32_t CodePage, std::string& Utf8) {
  if (Text.empty()) return true;
  const int Size = static_cast<int>(Text.size());
  const int Length =
      MultiByteToWideChar(CodePage, MB_ERR_INVALID_CHARS, Text.data(), Size, nullptr, 0);
  if (Length <= 0) return false;
  std::wstring Wide(static_cast<std::size_t>(Length), L'\0');
  if (MultiByteToWideChar(CodePage, MB_ERR_INVALID_CHARS, Text.data(), Size, Wide.data(), Length) !=
      Length)
    return false;
  Utf8 = WideToUtf8(Wide);
  return true;
}

// Fails when any character has no exact form in CodePage, so a name is never silently changed.
// Text is set only on success, and empty input leaves it as it was.
bool SystemUtf8ToCodePage(const std::string& Utf8, uint32_t CodePage, std::string& Text) {
  if (Utf8.empty()) return true;
  const std::wstring Wide = Utf8ToWide(Utf8);
  const int Size = static_cast<int>(Wide.size());
  // Without a best fit, a character the code page lacks takes the default character,
  // and UsedDefault tells.
  BOOL UsedDefault = FALSE;
  const int Length = WideCharToMultiByte(CodePage, WC_NO_BEST_FIT_CHARS, Wide.data(), Size, nullptr,
                                         0, nullptr, &UsedDefault);
  if (Length <= 0 || UsedDefault) return false;
  std::string Converted(static_cast<std::size_t>(Length), '\0');
  if (WideCharToMultiByte(CodePage, WC_NO_BEST_FIT_CHARS, Wide.data(), Size, Converted.data(),
                          Length, nullptr, &UsedDefault) != Length ||
      UsedDefault)
    return false;
  Text = std::move(Converted);
  return true;
}
