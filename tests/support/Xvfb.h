// A private X server for tests that need a display, started on a free display number
// and stopped with the object.
#pragma once

#include <string>

#include "UVirtualDisplay.h"

class TXvfb {
 public:
  // Starts Xvfb with one screen of ScreenWidth x ScreenHeight at 24 bits. Throws
  // std::runtime_error when it does not come up within a few seconds.
  TXvfb(int ScreenWidth, int ScreenHeight);

  // The display name, such as ":12".
  const std::string& Display() const { return Server.Name(); }

 private:
  TVirtualDisplay Server;
};

// The screen the tests' Xvfb gives.
constexpr int TestScreenWidth = 1024;
constexpr int TestScreenHeight = 768;
