#include "Xvfb.h"

#include <stdlib.h>

#include <stdexcept>

TXvfb::TXvfb(int ScreenWidth, int ScreenHeight) {
  std::string Problem;
  if (!Server.Start(ScreenWidth, ScreenHeight, Problem)) throw std::runtime_error(Problem);
}

std::unique_ptr<TXvfb> TXvfbSuite::Server;

void TXvfbSuite::SetUpTestSuite() {
  Server = std::make_unique<TXvfb>(TestScreenWidth, TestScreenHeight);
  setenv("DISPLAY", Server->Display().c_str(), 1);
}

void TXvfbSuite::TearDownTestSuite() {
  Server.reset();
}
