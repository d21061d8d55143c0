// What end-to-end tests of the Windows launcher need of Wine: a private prefix on the
// test's own display, with one wineserver kept up for its whole life, registry values,
// drive letters, and Windows programs started from a folder. Wine's output always goes
// to /dev/null: its servers inherit and keep open whatever they are given, so a test
// that read their output would wait for ever.
#pragma once

#include <string>
#include <vector>

#include "LauncherRun.h"
#include "TestFiles.h"

class TWinePrefix {
 public:
  // Makes the prefix on the display that DISPLAY names, which must be set already: the
  // prefix's desktop process keeps the display it started with. Throws
  // std::runtime_error when Wine cannot make it.
  TWinePrefix();
  // Ends the prefix's wineserver and every Windows program of the prefix with it.
  ~TWinePrefix();
  TWinePrefix(const TWinePrefix&) = delete;
  TWinePrefix& operator=(const TWinePrefix&) = delete;

  // Sets a string value with `wine reg add`; an empty Name sets the key's default value.
  void SetRegistryValue(const std::string& Key, const std::string& Name, const std::string& Data);
  // Makes Letter (lower case, such as 'd') name Folder, as a medium in a drive would.
  void MapDrive(char Letter, const std::string& Folder);
  // Command (wine, wineserver, ...) run with the prefix's settings of cmake/wine-env.sh.
  std::vector<std::string> InPrefix(const std::vector<std::string>& Command) const;
  // Runs Command in the prefix and waits for it to end; true on exit status 0.
  bool Run(const std::vector<std::string>& Command) const;

 private:
  // Ends the prefix's wineserver and the programs it serves, and waits until they are gone.
  void EndServer() const;

  TTempFolder Folder;
};

// A Windows program started with `wine WindowsPath Arguments...` in Prefix from Folder
// as the current directory; the child is the program itself.
class TWineRun : public TChildRun {
 public:
  // ErrorLog, when given, receives what the program and Wine write to standard error
  // (a file: Wine's servers would hold a pipe open).
  TWineRun(const TWinePrefix& Prefix, const std::string& Folder, const std::string& WindowsPath,
           const std::string& ErrorLog = "", const std::vector<std::string>& Arguments = {});
};
