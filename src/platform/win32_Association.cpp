#include "win32_Windows.h"
// After windows.h, which it needs.
#include <shellapi.h>

#include "Association.h"

int32_t QueryDesktopAssociation(const std::string& Document, std::string& Program) {
  // FindExecutableA writes up to MAX_PATH characters; the buffer leaves room to spare.
  char Found[512] = "";
  HINSTANCE Result = FindExecutableA(Document.c_str(), "", Found);
  Program = Found;
  return static_cast<int32_t>(reinterpret_cast<INT_PTR>(Result));
}

int32_t StartAssociatedProgram(const std::string& Program, const std::string& Document,
                               TShowCommand Show) {
  // Quoted, so that a document path with blanks reaches the program as one argument.
  std::string Parameters = "\"" + Document + "\"";
  HINSTANCE Result =
      ShellExecuteA(GetDesktopWindow(), "open", Program.c_str(), Parameters.c_str(), "", Show);
  return static_cast<int32_t>(reinterpret_cast<INT_PTR>(Result));
}
