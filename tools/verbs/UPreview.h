// Shows a medium folder's menu with the launcher's own window code, the folder taken
// as the root of the medium: no mount and no root rights needed.
#pragma once

#include <string>

struct TPreviewOptions {
  std::string MediumFolder;
  // Each control tells in a message box (and on standard output) what it would do,
  // instead of doing it.
  bool Simulate = false;
  // When set: write a PNG of the window as first drawn to this file, then end. Message
  // boxes go to standard error instead of the screen. Without a display, a virtual
  // one is started.
  std::string ScreenshotFile;
  // Draws the menu at this scale instead of the display's (0); on a virtual display,
  // made large enough for it.
  double Scale = 0;
  // When set: show the description of this language ("de", "pt-BR") as the launcher
  // chooses it for a user of it (language-region, then language, else the default).
  std::string Language;
};

class TSimulatingPlatform;

// Runs the menu of Platform's description in the launcher's window, above the program's
// other windows, until it is closed: each control says what it would do, as with
// --simulate. False, with Problem set, when the description does not load.
bool TryMenu(TSimulatingPlatform& Platform, std::string& Problem);

// Runs the preview until the menu is closed (or the screenshot is written). Returns
// the exit status: 0 shown (or written), 1 failed; the reason went to standard error.
int Preview(const TPreviewOptions& Options);
