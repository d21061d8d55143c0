#include <string>

#include "ScratchFile.h"
#include "win32_WideText.h"
#include "win32_Windows.h"

std::string CreateScratchFile() {
  // Wide, so that a user's folder named outside the ANSI code page still works.
  wchar_t Folder[MAX_PATH + 1];
  const DWORD Length = GetTempPathW(MAX_PATH + 1, Folder);
  if (Length == 0 || Length > MAX_PATH) return "";
  // GetTempFileNameW with a zero number creates the file itself, under a name not in
  // use; the user's temporary folder is readable by that user only.
  wchar_t Name[MAX_PATH + 1];
  if (GetTempFileNameW(Folder, L"ins", 0, Name) == 0) return "";
  return WideToUtf8(Name);
}

bool RemoveScratchFile(const std::string& Path) {
  return DeleteFileW(Utf8ToWide(Path).c_str()) != 0;
}
