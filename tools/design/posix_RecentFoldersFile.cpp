/*
 * Works out where the recent folders are kept: under XDG_CONFIG_HOME when that is an absolute
 * path, otherwise under HOME's .config, and "" when HOME is unset or relative.
 */
#include <cstdlib>

#include "FileSystem.h"
#include "URecentFolders.h"

bool FromRoot(const std::string& Path) {
  return !Path.empty() && Path[0] == '/';
}

std::string RecentFoldersFile() {
  const char* Config = std::getenv("XDG_CONFIG_HOME");
  std::string Folder;
  if (Config && FromRoot(Config)) {
    Folder = Config;
  } else {
    const char* Home = std::getenv("HOME");
    if (!Home || !FromRoot(Home)) return "";
    Folder = JoinPath(Home, ".config");
  }
  return JoinPath(JoinPath(Folder, "install-launcher"), "recent-folders");
}
