// Where menutool finds the launchers that it puts on a medium (posix_LauncherFolder.cpp,
// win32_LauncherFolder.cpp).
#pragma once

#include <string>

// The folder that holds `launcher` (Linux) and `launcher.exe` (Windows) for media.
// Linux: ../share/install-launcher from the folder of the running menutool, which is
// where both the installed package and the build tree keep them. Windows: the folder of
// menutool.exe itself, where the authoring zip puts both beside it; launcher.exe must
// be there, `launcher` is taken when it is.
std::string LauncherFolder();
