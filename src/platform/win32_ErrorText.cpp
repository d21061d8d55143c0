/*
 * Turns Windows error codes into short messages. SystemErrorText asks the system for its UTF-16
 * text and converts it to UTF-8, and HresultText writes a code as eight hex digits.
 */
#include "win32_ErrorText.h"

#include <cstdio>

#include "win32_WideText.h"

std::string SystemErrorText(DWORD Code) {
  wchar_t* Text = nullptr;
  const DWORD Length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, Code, 0, reinterpret_cast<wchar_t*>(&Text), 0, nullptr);
  std::string Problem =
      Length ? WideToUtf8(std::wstring(Text, Length)) : "error " + std::to_string(Code);
  if (Text) LocalFree(Text);
  // System messages end in a full stop and CR LF, which are trimmed so that the text fits into a
  // sentence.
  while (!Problem.empty() &&
         (Problem.back() == '\n' || Problem.back() == '\r' || Problem.back() == '.'))
    Problem.pop_back();
  return Problem;
}

std::string HresultText(HRESULT Result) {
  char Text[16];
  std::snprintf(Text, sizeof Text, "0x%08lX", static_cast<unsigned long>(Result));
  return Text;
}
