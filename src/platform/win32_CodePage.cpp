// Windows' own converters.
#include "CodePage.h"
#include "win32_Windows.h"

std::string CodePageToUtf8(const std::string& Text, uint32_t CodePage) {
  if (Text.empty()) return {};
  const int Length =
      MultiByteToWideChar(CodePage, 0, Text.data(), static_cast<int>(Text.size()), nullptr, 0);
  std::wstring Wide(static_cast<std::size_t>(Length), L'\0');
  MultiByteToWideChar(CodePage, 0, Text.data(), static_cast<int>(Text.size()), Wide.data(), Length);
  const int Utf8Length =
      WideCharToMultiByte(CP_UTF8, 0, Wide.data(), Length, nullptr, 0, nullptr, nullptr);
  std::string Utf8(static_cast<std::size_t>(Utf8Length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, Wide.data(), Length, Utf8.data(), Utf8Length, nullptr, nullptr);
  return Utf8;
}

bool Utf8ToCodePage(const std::string& Utf8, uint32_t CodePage, std::string& Text) {
  (void)Utf8;
  (void)CodePage;
  (void)Text;
  return false;
}
