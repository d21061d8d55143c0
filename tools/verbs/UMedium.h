// The finished medium in one step: the author's folder copied, its description packed,
// the launchers and the autorun files added, checked, and optionally an ISO image.
#pragma once

#include <string>

#include "USign.h"

struct TMediumOptions {
  std::string SourceFolder;  // the author's folder, with a readable install.txt
  std::string OutFolder;     // must not exist yet, or be empty
  std::string ImageFile;     // when set: also an ISO 9660 image of the medium
  std::string VolumeId;      // the image's volume ID; empty: made from the caption
  TSignOptions Signing;      // when its Certificate is set: launcher.exe signed with it
  // When set: the author's names in launcher.exe's version information, before signing.
  std::string Product;  // its ProductName and FileDescription
  std::string Company;  // its CompanyName
};

// Builds the medium beside OutFolder (and the image beside ImageFile) and renames each
// into place only when everything has succeeded, so that a failure leaves neither
// behind. Returns the exit status: 0 built, 1 failed; the reason went to standard
// error, lint's findings to standard output.
int BuildMedium(const TMediumOptions& Options);

// The folder where the launchers that go onto a medium are looked for:
// ../share/install-launcher from the folder of the running menutool, which is where
// both the installed package and the build tree keep them; on Windows the folder of
// menutool.exe itself, beside which the build puts launcher.exe.
std::string LauncherFolder();
