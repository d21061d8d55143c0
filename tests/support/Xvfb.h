// A private X server for tests that need a display, started on a free display number
// and stopped with the object.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "posix_VirtualDisplay.h"

class TXvfb {
 public:
  // Starts Xvfb with one screen of ScreenWidth x ScreenHeight at 24 bits. Throws
  // std::runtime_error when it does not come up within a few seconds.
  TXvfb(int ScreenWidth, int ScreenHeight);

  // The display name, such as ":12".
  const std::string& Display() const { return Server.Name(); }

  // Sets the X resources programs read from the root window, as xrdb -merge leaves
  // them ("Xft.dpi:\t144\n" for a desktop at 150 %).
  void SetResources(const std::string& Resources);

 private:
  TVirtualDisplay Server;
};

// The screen the tests' Xvfb gives.
constexpr int TestScreenWidth = 1024;
constexpr int TestScreenHeight = 768;

// A suite whose tests share one private X server of the test screen's size, started
// before its first test with DISPLAY naming it, and stopped after its last. A suite
// with more to set up calls these first and last.
class TXvfbSuite : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();

 private:
  static std::unique_ptr<TXvfb> Server;
};
