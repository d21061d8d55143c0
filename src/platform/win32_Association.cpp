#include "win32_Windows.h"
// After windows.h, which it needs.
#include <shellapi.h>

#include "Association.h"
#include "win32_WideText.h"

int32_t QueryDesktopAssociation(const std::string& Document, std::string& Program) {
  // FindExecutableW writes up to MAX_PATH characters; the buffer leaves room to spare.
  wchar_t Found[512] = L"";
  HINSTANCE Result = FindExecutableW(Utf8ToWide(Document).c_str(), L"", Found);
  Program = WideToUtf8(Found);
  return static_cast<int32_t>(reinterpret_cast<INT_PTR>(Result));
}

int32_t StartAssociatedProgram(const std::string& Program, const std::string& Document,
                               TShowCommand Show) {
  // Quoted, so that a document path with blanks reaches the program as one argument.
  const std::wstring Parameters = L"\"" + Utf8ToWide(Document) + L"\"";
  HINSTANCE Result = ShellExecuteW(GetDesktopWindow(), L"open", Utf8ToWide(Program).c_str(),
                                   Parameters.c_str(), L"", Show);
  return static_cast<int32_t>(reinterpret_cast<INT_PTR>(Result));
}
