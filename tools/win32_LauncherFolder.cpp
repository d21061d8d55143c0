#include "DrivePath.h"
#include "ULauncherFolder.h"

// An author unzips menutool anywhere: the launchers come with it, side by side.
std::string LauncherFolder() {
  return ExecutableFolder();
}
