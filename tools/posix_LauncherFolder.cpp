/*
 * Builds the launcher folder from the executable's folder, lexically normalized.
 */
#include <filesystem>

#include "DrivePath.h"
#include "ULauncherFolder.h"

std::string LauncherFolder() {
  return (std::filesystem::path(ExecutableFolder()) / MENUTOOL_LAUNCHER_FOLDER).lexically_normal();
}
