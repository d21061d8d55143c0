// A private X server for tests that need a display, started on a free display number
// and stopped with the object.
#pragma once

#include <sys/types.h>

#include <string>

class TXvfb {
 public:
  // Starts Xvfb with one screen of ScreenWidth x ScreenHeight at 24 bits. Throws
  // std::runtime_error when it does not come up within a few seconds.
  TXvfb(int ScreenWidth, int ScreenHeight);
  ~TXvfb();
  TXvfb(const TXvfb&) = delete;
  TXvfb& operator=(const TXvfb&) = delete;

  // The display name, such as ":12".
  const std::string& Display() const { return Name; }

 private:
  pid_t Pid = -1;
  void Stop();
  std::string Name;
};

// The screen the tests' Xvfb gives.
constexpr int TestScreenWidth = 1024;
constexpr int TestScreenHeight = 768;
