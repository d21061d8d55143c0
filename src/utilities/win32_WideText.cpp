/*
 * Converts between UTF-8 and UTF-16 in two passes. The first pass, with no buffer, returns the
 * number of units needed; the second writes into a string of exactly that length.
 */
#include "win32_WideText.h"

#include <windows.h>

std::wstring Utf8ToWide(const std::string& Utf8) {
  // An empty input returns before any call, since a zero length cannot serve as the input size.
  if (Utf8.empty()) return {};
  const int Length =
      MultiByteToWideChar(CP_UTF8, 0, Utf8.data(), static_cast<int>(Utf8.size()), nullptr, 0);
  std::wstring Wide(static_cast<std::size_t>(Length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, Utf8.data(), static_cast<int>(Utf8.size()), Wide.data(), Length);
  return Wide;
}

std::string WideToUtf8(const std::wstring& Wide) {
  if (Wide.empty()) return {};
  const int Length = WideCharToMultiByte(CP_UTF8, 0, Wide.data(), static_cast<int>(Wide.size()),
                                         nullptr, 0, nullptr, nullptr);
  std::string Utf8(static_cast<std::size_t>(Length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, Wide.data(), static_cast<int>(Wide.size()), Utf8.data(), Length,
                      nullptr, nullptr);
  return Utf8;
}
