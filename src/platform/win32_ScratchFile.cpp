#include <string>

#include "ScratchFile.h"
#include "win32_Windows.h"

std::string CreateScratchFile() {
  char Folder[MAX_PATH + 1];
  DWORD Length = GetTempPathA(sizeof Folder, Folder);
  if (Length == 0 || Length > MAX_PATH) return "";
  // GetTempFileNameA with a zero number creates the file itself, under a name not in
  // use; the user's temporary folder is readable by that user only.
  char Name[MAX_PATH + 1];
  if (GetTempFileNameA(Folder, "ins", 0, Name) == 0) return "";
  return Name;
}

bool RemoveScratchFile(const std::string& Path) {
  return DeleteFileA(Path.c_str()) != 0;
}
