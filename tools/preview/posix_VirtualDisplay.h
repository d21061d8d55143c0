// A virtual X display (Xvfb), for a tool run where there is no display and for the
// tests: started on a free display number and stopped with the object.
#pragma once

#include <sys/types.h>

#include <string>

class TVirtualDisplay {
 public:
  TVirtualDisplay() = default;
  ~TVirtualDisplay();
  TVirtualDisplay(const TVirtualDisplay&) = delete;
  TVirtualDisplay& operator=(const TVirtualDisplay&) = delete;

  // Starts Xvfb with one screen of Width x Height at 24 bits. False, with Problem
  // set, when it cannot be started or does not come up within a few seconds.
  bool Start(int Width, int Height, std::string& Problem);

  // The display name, such as ":12".
  const std::string& Name() const { return DisplayName; }

 private:
  pid_t Pid = -1;
  std::string DisplayName;
  void Stop();
};
