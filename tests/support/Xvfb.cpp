/*
 * Starts a private X server per object or per suite, and sets the root window's resource property
 * through a short-lived Xlib connection.
 */
#include "Xvfb.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <stdlib.h>

#include <stdexcept>

TXvfb::TXvfb(int ScreenWidth, int ScreenHeight) {
  std::string Problem;
  if (!Server.Start(ScreenWidth, ScreenHeight, Problem)) throw std::runtime_error(Problem);
}

void TXvfb::SetResources(const std::string& Resources) {
  ::Display* Connection = XOpenDisplay(Display().c_str());
  if (!Connection) throw std::runtime_error("cannot open the display " + Display());
  // PropModeReplace drops whatever resources were there; XCloseDisplay flushes the request before
  // the connection goes.
  XChangeProperty(Connection, DefaultRootWindow(Connection), XA_RESOURCE_MANAGER, XA_STRING, 8,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(Resources.data()),
                  static_cast<int>(Resources.size()));
  XCloseDisplay(Connection);
}

std::unique_ptr<TXvfb> TXvfbSuite::Server;

void TXvfbSuite::SetUpTestSuite() {
  Server = std::make_unique<TXvfb>(TestScreenWidth, TestScreenHeight);
  // DISPLAY is set process-wide so the suite's later X clients reach this server.
  setenv("DISPLAY", Server->Display().c_str(), 1);
}

void TXvfbSuite::TearDownTestSuite() {
  Server.reset();
}
