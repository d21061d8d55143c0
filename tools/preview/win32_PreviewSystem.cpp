#include "ShellResult.h"
#include "UPreviewSystem.h"
#include "win32_WideText.h"
#include "win32_Windows.h"

struct TStartingFolder::TPrevious {
  std::wstring Folder;
};

TStartingFolder::TStartingFolder(const std::string& Folder) {
  const DWORD Length = GetCurrentDirectoryW(0, nullptr);
  if (Length == 0) return;
  std::wstring Here(Length, L'\0');
  Here.resize(GetCurrentDirectoryW(Length, Here.data()));
  if (Here.empty() || !SetCurrentDirectoryW(Utf8ToWide(Folder).c_str())) return;
  Previous = std::make_unique<TPrevious>(TPrevious{Here});
}

TStartingFolder::~TStartingFolder() {
  // Where the folder it came from has gone, the preview stays in the medium's root.
  if (Previous) SetCurrentDirectoryW(Previous->Folder.c_str());
}

namespace {

int32_t AttributesFailure(DWORD Error) {
  if (Error == ERROR_FILE_NOT_FOUND) return ShellFileNotFound;
  if (Error == ERROR_ACCESS_DENIED) return ShellAccessDenied;
  return ShellPathNotFound;
}

}  // namespace

// A folder is refused as ShellExecute refuses it for "open" of a program; whether the
// file is a program at all was decided before (OpensWithAssociatedProgram).
int32_t WouldExecute(const std::string& FileName) {
  if (FileName.empty()) return ShellFileNotFound;
  const DWORD Attributes = GetFileAttributesW(Utf8ToWide(FileName).c_str());
  if (Attributes == INVALID_FILE_ATTRIBUTES) return AttributesFailure(GetLastError());
  if (Attributes & FILE_ATTRIBUTE_DIRECTORY) return ShellAccessDenied;
  return ShellStarted;
}
