#include "win32_Windows.h"
// After windows.h, which it needs.
#include <shellapi.h>

#include "Process.h"

int32_t StartProgram(const std::string& FileName, TShowCommand Show) {
  HINSTANCE Result = ShellExecuteA(GetDesktopWindow(), "open", FileName.c_str(), "", "", Show);
  return static_cast<int32_t>(reinterpret_cast<INT_PTR>(Result));
}
