/*
 * Opens files through the shell's "open" verb and tells whether a file would be handed to an
 * associated program.
 */
#include "win32_Windows.h"
// After windows.h, which it needs.
#include <shellapi.h>

#include "Process.h"
#include "ProgramFiles.h"
#include "win32_WideText.h"

int32_t StartProgram(const std::string& FileName, TShowCommand Show) {
  HINSTANCE Result =
      ShellExecuteW(GetDesktopWindow(), L"open", Utf8ToWide(FileName).c_str(), L"", L"", Show);
  // The returned HINSTANCE carries ShellExecute's result code, where values above 32 mean success.
  return static_cast<int32_t>(reinterpret_cast<INT_PTR>(Result));
}

bool OpensWithAssociatedProgram(const std::string& FileName) {
  const DWORD Attributes = GetFileAttributesW(Utf8ToWide(FileName).c_str());
  // A missing file or a directory is never opened this way.
  if (Attributes == INVALID_FILE_ATTRIBUTES || (Attributes & FILE_ATTRIBUTE_DIRECTORY))
    return false;
  return !IsRunByWindowsShell(FileName);
}
