#include "win32_Windows.h"
// After windows.h, which it needs.
#include <shellapi.h>

#include "Process.h"
#include "win32_WideText.h"

namespace {

// The extensions of the files that the shell runs itself rather than hand to the
// program associated with their type.
const char* const ProgramExtensions[] = {".exe", ".com", ".bat", ".cmd"};

std::string LowerExtension(const std::string& FileName) {
  const std::size_t Dot = FileName.find_last_of('.');
  const std::size_t Separator = FileName.find_last_of("\\/");
  if (Dot == std::string::npos || (Separator != std::string::npos && Dot < Separator)) return "";
  std::string Extension = FileName.substr(Dot);
  for (char& Letter : Extension)
    if (Letter >= 'A' && Letter <= 'Z') Letter = Letter - 'A' + 'a';
  return Extension;
}

}  // namespace

int32_t StartProgram(const std::string& FileName, TShowCommand Show) {
  HINSTANCE Result =
      ShellExecuteW(GetDesktopWindow(), L"open", Utf8ToWide(FileName).c_str(), L"", L"", Show);
  return static_cast<int32_t>(reinterpret_cast<INT_PTR>(Result));
}

bool OpensWithAssociatedProgram(const std::string& FileName) {
  const DWORD Attributes = GetFileAttributesW(Utf8ToWide(FileName).c_str());
  if (Attributes == INVALID_FILE_ATTRIBUTES || (Attributes & FILE_ATTRIBUTE_DIRECTORY))
    return false;
  const std::string Extension = LowerExtension(FileName);
  for (const char* Program : ProgramExtensions)
    if (Extension == Program) return false;
  return true;
}
