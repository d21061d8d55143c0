// What end-to-end tests share: the real launcher started from a volume of its own, and
// looking at and working its windows from outside with xdotool.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

#include "Picture.h"

// Runs a shell command and gives its standard output, trailing newlines removed.
std::string Output(const std::string& Command);

// Runs Command every tenth of a second until it gives a non-empty output or Deadline
// has passed; gives the last output.
std::string WaitFor(const std::string& Command,
                    std::chrono::milliseconds Deadline = std::chrono::seconds(10));

// The first visible top-level window whose title is exactly Title, waiting up to
// Deadline for it to appear; "" when none does.
std::string WindowNamed(const std::string& Title,
                        std::chrono::milliseconds Deadline = std::chrono::seconds(10));

// Waits until no visible top-level window has the title Title; true when that came
// within Deadline.
bool WaitUntilGone(const std::string& Title,
                   std::chrono::milliseconds Deadline = std::chrono::seconds(10));

// The bytes of Window's _NET_WM_NAME, the title that desktops show; xdotool matches
// titles byte by byte, so this is how a title in UTF-8 is read back whole.
std::string WindowManagerTitle(const std::string& Window);

// Window's pixels as ImageMagick grabs them from the display, by way of File (a PPM);
// an empty picture when it cannot.
// The bytes of the window's _NET_WM_NAME, the title that desktops show (UTF-8).
std::string WindowManagerTitle(const std::string& Window);

TBitmap GrabWindow(const std::string& Window, const std::string& File);

// A script that appends each of its arguments, or "ran" without any, to Marker.
std::string MarkerScript(const std::string& Marker);

// A left click at X, Y of Window's client area, with the real pointer.
void ClickWindowAt(const std::string& Window, int X, int Y);

// A child process of the test, killed if it is still running when the object goes.
class TChildRun {
 public:
  TChildRun() = default;
  ~TChildRun();
  TChildRun(const TChildRun&) = delete;
  TChildRun& operator=(const TChildRun&) = delete;

  // Whether the child ended within Deadline; its wait status in Status.
  bool WaitForEnd(std::chrono::milliseconds Deadline, int& Status);
  bool Running();

 protected:
  pid_t Pid = -1;

 private:
  bool Ended = false;
};

// The launcher started from a private volume: a tmpfs mounted on MountPoint in a
// private mount namespace receives the files of Staging (the launcher among them) and
// becomes the current directory. Prepare, a shell command, runs in that namespace
// just before the shell runs Command there. unshare and the shell exec into it, so the
// child is the launcher itself (or what Command execs into).
class TLauncherRun : public TChildRun {
 public:
  TLauncherRun(const std::string& Staging, const std::string& MountPoint,
               const std::string& Prepare = "", const std::string& Command = "./launcher");
};

// Whether this machine lets the tests make a private mount namespace.
bool CanMakePrivateVolume();
