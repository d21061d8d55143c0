#include <cctype>
#include <cstdlib>

#include "FileSystem.h"
#include "URecentFolders.h"
#include "win32_WideText.h"

// "C:\..." or "C:/..."; Wine gives its Unix folders the drive Z:.
bool FromRoot(const std::string& Path) {
  return Path.size() >= 3 && std::isalpha(static_cast<unsigned char>(Path[0])) && Path[1] == ':' &&
         (Path[2] == '\\' || Path[2] == '/');
}

// The author's roaming settings, where Windows programs keep theirs.
std::string RecentFoldersFile() {
  const wchar_t* AppData = _wgetenv(L"APPDATA");
  const std::string Folder = AppData ? WideToUtf8(AppData) : "";
  if (!FromRoot(Folder)) return "";
  return JoinPath(JoinPath(Folder, "install-launcher"), "recent-folders");
}
