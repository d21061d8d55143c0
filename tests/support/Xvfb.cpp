#include "Xvfb.h"

#include <stdexcept>

TXvfb::TXvfb(int ScreenWidth, int ScreenHeight) {
  std::string Problem;
  if (!Server.Start(ScreenWidth, ScreenHeight, Problem)) throw std::runtime_error(Problem);
}
