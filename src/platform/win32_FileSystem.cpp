/*
 * Implements the file operations on Windows' wide-character API: paths arrive in UTF-8, are
 * converted to UTF-16 for each call, and names that come back are converted to UTF-8. A failed
 * call puts the system's text for the last error into Problem and returns false. KindOf,
 * CanonicalPath and SameFile open a handle with no access rights, so a file others are using can
 * still be looked at. Windows keeps no POSIX modes, so setting one does nothing and succeeds.
 */
#include "FileSystem.h"
#include "win32_ErrorText.h"
#include "win32_WideText.h"
#include "win32_Windows.h"

const char PathSeparator = '\\';

bool IsPathSeparator(char Character) {
  return Character == '\\' || Character == '/';
}

namespace {

// The system's words for the last error, as strerror gives them on Linux.
bool Fail(std::string& Problem) {
  Problem = SystemErrorText(GetLastError());
  return false;
}

// Gives INVALID_FILE_ATTRIBUTES when the path cannot be read, and callers check for it before
// testing any bit.
DWORD AttributesOf(const std::string& Path) {
  return GetFileAttributesW(Utf8ToWide(Path).c_str());
}

// A handle that reads nothing but the file's identity; folders need backup semantics.
HANDLE OpenForIdentity(const std::string& Path) {
  return CreateFileW(Utf8ToWide(Path).c_str(), 0,
                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                     FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

// A listing that fails gives false, so a folder whose contents cannot be seen is never taken as
// empty.
bool IsEmptyFolder(const std::string& Path) {
  std::vector<std::string> Names;
  std::string Ignored;
  return KindOf(Path) == TPathKind::Folder && ListFolder(Path, Names, Ignored) && Names.empty();
}

}  // namespace

// Opening follows a reparse point, so a link to a folder is a Folder. A handle that is not on
// disk, such as a pipe or a device, is Other, and so is one whose information cannot be read.
TPathKind KindOf(const std::string& Path) {
  const HANDLE File = OpenForIdentity(Path);
  if (File == INVALID_HANDLE_VALUE) return TPathKind::Missing;
  BY_HANDLE_FILE_INFORMATION Information;
  const bool Known = GetFileInformationByHandle(File, &Information) != 0;
  const DWORD Type = GetFileType(File);
  CloseHandle(File);
  if (!Known) return TPathKind::Other;
  if (Information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return TPathKind::Folder;
  return Type == FILE_TYPE_DISK ? TPathKind::File : TPathKind::Other;
}

// Junctions and symbolic links are both reparse points, but so are other kinds, and this counts
// them as links too.
bool IsLink(const std::string& Path) {
  const DWORD Attributes = AttributesOf(Path);
  return Attributes != INVALID_FILE_ATTRIBUTES && (Attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// Windows has no execute bit, so any regular file on disk counts.
bool IsExecutable(const std::string& Path) {
  return KindOf(Path) == TPathKind::File;
}

// Nothing is set and the call succeeds; ModeForReplacing gives 0 to match.
bool SetFileMode(const std::string&, unsigned, std::string&) {
  return true;
}

unsigned ModeForReplacing(const std::string&) {
  return 0;
}

bool ListFolder(const std::string& Folder, std::vector<std::string>& Names, std::string& Problem) {
  WIN32_FIND_DATAW Found;
  const HANDLE Search = FindFirstFileW(Utf8ToWide(JoinPath(Folder, "*")).c_str(), &Found);
  if (Search == INVALID_HANDLE_VALUE) return Fail(Problem);
  do {
    const std::wstring Name = Found.cFileName;
    if (Name != L"." && Name != L"..") Names.push_back(WideToUtf8(Name));
  } while (FindNextFileW(Search, &Found));
  // FindNextFileW returns false both at the end and on an error; only ERROR_NO_MORE_FILES means
  // the whole folder was listed.
  const bool Complete = GetLastError() == ERROR_NO_MORE_FILES;
  if (!Complete) Fail(Problem);
  FindClose(Search);
  return Complete;
}

bool MakeFolder(const std::string& Path, std::string& Problem) {
  return CreateDirectoryW(Utf8ToWide(Path).c_str(), nullptr) || Fail(Problem);
}

// CREATE_NEW fails when anything already has this name, so no existing file is taken over; a share
// mode of 0 keeps others out while it is open.
bool CreateNewFile(const std::string& Path, std::string& Problem) {
  const HANDLE File = CreateFileW(Utf8ToWide(Path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (File == INVALID_HANDLE_VALUE) return Fail(Problem);
  CloseHandle(File);
  return true;
}

// TRUE as the last argument makes the copy fail when To exists.
bool CopyFileTo(const std::string& From, const std::string& To, std::string& Problem) {
  return CopyFileW(Utf8ToWide(From).c_str(), Utf8ToWide(To).c_str(), TRUE) || Fail(Problem);
}

// MoveFileEx replaces a file but never a folder, which an empty one at To may give way to.
bool RenameOver(const std::string& From, const std::string& To, std::string& Problem) {
  // Example: moving folder B onto an empty folder A removes A first, whereas a file moving onto an
  // empty folder is refused by MoveFileExW.
  if (IsEmptyFolder(To) && KindOf(From) == TPathKind::Folder)
    RemoveDirectoryW(Utf8ToWide(To).c_str());
  return MoveFileExW(Utf8ToWide(From).c_str(), Utf8ToWide(To).c_str(), MOVEFILE_REPLACE_EXISTING) ||
         Fail(Problem);
}

bool RemoveFile(const std::string& Path) {
  return DeleteFileW(Utf8ToWide(Path).c_str()) != 0;
}

// Failures are ignored: DeleteFileW does not delete a read-only file, so such a file and every
// folder holding it stay.
void RemoveTree(const std::string& Path) {
  const DWORD Attributes = AttributesOf(Path);
  if (Attributes == INVALID_FILE_ATTRIBUTES) return;
  if (!(Attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    RemoveFile(Path);
    return;
  }
  // A link to a folder (a junction) goes by itself; what it leads to stays.
  if (!(Attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    std::vector<std::string> Names;
    std::string Ignored;
    ListFolder(Path, Names, Ignored);
    for (const std::string& Name : Names) RemoveTree(JoinPath(Path, Name));
  }
  RemoveDirectoryW(Utf8ToWide(Path).c_str());
}

// The first call gives the size needed with the terminating null, and the second gives the length
// without it, which must be smaller. When either fails or the sizes disagree, Path comes back as
// given. Example: "C:\a\..\b" gives "C:\b".
std::string AbsolutePath(const std::string& Path) {
  const std::wstring Wide = Utf8ToWide(Path);
  const DWORD Length = GetFullPathNameW(Wide.c_str(), 0, nullptr, nullptr);
  if (Length == 0) return Path;
  std::wstring Full(Length, L'\0');
  const DWORD Written = GetFullPathNameW(Wide.c_str(), Length, Full.data(), nullptr);
  Full.resize(Written < Length ? Written : 0);
  return Full.empty() ? Path : WideToUtf8(Full);
}

// The final path comes as \\?\C:\... or \\?\UNC\server\share\...; shown as users write
// them.
bool CanonicalPath(const std::string& Path, std::string& Canonical) {
  const HANDLE File = OpenForIdentity(Path);
  if (File == INVALID_HANDLE_VALUE) return false;
  std::wstring Final(MAX_PATH, L'\0');
  DWORD Length = GetFinalPathNameByHandleW(File, Final.data(), MAX_PATH, FILE_NAME_NORMALIZED);
  // A result of MAX_PATH or more is the size needed, null included, so the buffer grows and the
  // call is repeated; on success the length excludes the null.
  if (Length >= MAX_PATH) {
    Final.resize(Length);
    Length = GetFinalPathNameByHandleW(File, Final.data(), Length, FILE_NAME_NORMALIZED);
  }
  CloseHandle(File);
  // A length above the buffer's size means the path grew between the two calls.
  if (Length == 0 || Length > Final.size()) return false;
  Final.resize(Length);
  // Example: "\\?\UNC\server\share\x" becomes "\\server\share\x" and "\\?\C:\x" becomes "C:\x".
  // The UNC test must come first, since its prefix begins with the other.
  if (Final.rfind(L"\\\\?\\UNC\\", 0) == 0)
    Final = L"\\\\" + Final.substr(8);
  else if (Final.rfind(L"\\\\?\\", 0) == 0)
    Final = Final.substr(4);
  Canonical = WideToUtf8(Final);
  return true;
}

// FindFirstFileW reports the name as stored on disk, so asking for "readme.TXT" when "ReadMe.txt"
// exists gives "ReadMe.txt". A path that is not found gives back its own last part.
std::string StoredNameOf(const std::string& Path) {
  WIN32_FIND_DATAW Found;
  const HANDLE Search = FindFirstFileW(Utf8ToWide(Path).c_str(), &Found);
  if (Search == INVALID_HANDLE_VALUE) return FileNameOf(Path);
  FindClose(Search);
  return WideToUtf8(Found.cFileName);
}

// The volume serial number and the file index, in two halves, identify a file as device and inode
// do on Linux. The result is false when either path cannot be opened or read.
bool SameFile(const std::string& First, const std::string& Second) {
  BY_HANDLE_FILE_INFORMATION Information[2];
  const std::string* Paths[2] = {&First, &Second};
  for (int Index = 0; Index < 2; ++Index) {
    const HANDLE File = OpenForIdentity(*Paths[Index]);
    if (File == INVALID_HANDLE_VALUE) return false;
    const bool Known = GetFileInformationByHandle(File, &Information[Index]) != 0;
    CloseHandle(File);
    if (!Known) return false;
  }
  return Information[0].dwVolumeSerialNumber == Information[1].dwVolumeSerialNumber &&
         Information[0].nFileIndexHigh == Information[1].nFileIndexHigh &&
         Information[0].nFileIndexLow == Information[1].nFileIndexLow;
}
