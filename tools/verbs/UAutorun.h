// The files that make a medium start by itself: autorun.inf for Windows and the
// freedesktop "autorun" script for Linux desktops.
#pragma once

#include <string>

struct TAutorunOptions {
  std::string Label;   // the volume's name in the file manager; empty: none written
  std::string Icon;    // the medium's icon, a path from the medium's root; empty: the launcher's
  bool Force = false;  // replace files that were not written by menutool
};

// Writes autorun.inf and autorun into MediumFolder. Returns false and sets Problem
// when a label or icon would break autorun.inf, when a file there was not written by
// menutool and Force is off, or when writing fails; nothing is changed then.
bool WriteAutorunFiles(const std::string& MediumFolder, const TAutorunOptions& Options,
                       std::string& Problem);
