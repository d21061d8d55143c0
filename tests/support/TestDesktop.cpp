/*
 * Writes a desktop entry for each application, a mimeapps.list naming it the default for its type
 * and a globs2 file of type patterns, then points the whole process's XDG and D-Bus variables at
 * that folder.
 */
#include "TestDesktop.h"

#include <stdlib.h>

#include <filesystem>

TTestDesktop::TTestDesktop(const std::vector<TTestApplication>& Applications,
                           const std::vector<TTestFileType>& Types) {
  const std::string Data = Folder / "data";
  std::filesystem::create_directories(Data + "/applications");
  std::filesystem::create_directories(Data + "/mime");
  std::filesystem::create_directories(Folder / "config");
  std::filesystem::create_directories(Folder / "system");
  std::string Defaults = "[Default Applications]\n";
  for (const TTestApplication& Application : Applications) {
    WriteBytes(
        Data + "/applications/" + Application.Id,
        BytesOf("[Desktop Entry]\nType=Application\nName=Test " + Application.Id + "\nExec=\"" +
                Application.Program + "\" %f\nMimeType=" + Application.MimeType + ";\n"));
    Defaults += Application.MimeType + "=" + Application.Id + "\n";
  }
  WriteBytes(Folder / "config/mimeapps.list", BytesOf(Defaults));
  std::string Globs;
  // Each glob line is weight, type and pattern, all at weight 50.
  for (const TTestFileType& Type : Types)
    Globs += "50:" + Type.MimeType + ":" + Type.Pattern + "\n";
  WriteBytes(Data + "/mime/globs2", BytesOf(Globs));
  setenv("XDG_DATA_HOME", Data.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (Folder / "config").c_str(), 1);
  // The system folders point at an empty folder, so no machine-wide entries or defaults are found.
  setenv("XDG_DATA_DIRS", (Folder / "system").c_str(), 1);
  setenv("XDG_CONFIG_DIRS", (Folder / "system").c_str(), 1);
  // XDG_CURRENT_DESKTOP is removed so the lookup does not depend on the developer's desktop.
  unsetenv("XDG_CURRENT_DESKTOP");
  // GIO tells the session bus of each start; a bus that is not there keeps it from
  // reaching the developer's session or starting a bus of its own.
  setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + Folder / "no-bus").c_str(), 1);
}
