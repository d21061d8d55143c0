// What the preview draws a screenshot on. Linux needs a display even to draw off
// screen: without one, a virtual one is started (posix_ScreenshotDisplay.cpp). Windows
// draws a window that was never shown, so nothing is needed (win32_ScreenshotDisplay.cpp).
#pragma once

#include <memory>
#include <string>

class TVirtualDisplay;

class TScreenshotDisplay {
 public:
  TScreenshotDisplay();
  ~TScreenshotDisplay();
  TScreenshotDisplay(const TScreenshotDisplay&) = delete;
  TScreenshotDisplay& operator=(const TScreenshotDisplay&) = delete;

  // Makes sure the menu can be drawn at Scale (0: the display's). False, with Problem
  // set, when there is nothing to draw it on.
  bool Ensure(double Scale, std::string& Problem);

 private:
  std::unique_ptr<TVirtualDisplay> Virtual;  // started here, stopped with the object
};
