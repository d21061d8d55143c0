#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "DisplayScale.h"
#include "UScreenshotDisplay.h"
#include "posix_VirtualDisplay.h"

namespace {

// The screen of the virtual display: large enough for the menu and its boxes, at
// the scale asked for.
constexpr int VirtualScreenWidth = 1024;
constexpr int VirtualScreenHeight = 768;

}  // namespace

TScreenshotDisplay::TScreenshotDisplay() = default;
TScreenshotDisplay::~TScreenshotDisplay() = default;

bool TScreenshotDisplay::Ensure(double Scale, std::string& Problem) {
  const char* Display = std::getenv("DISPLAY");
  if (Display && *Display) return true;
  Scale = std::max(Scale, 1.0);
  Virtual = std::make_unique<TVirtualDisplay>();
  if (!Virtual->Start(ScaledLength(Scale, VirtualScreenWidth),
                      ScaledLength(Scale, VirtualScreenHeight), Problem)) {
    Problem = "no display, and " + Problem;
    return false;
  }
  setenv("DISPLAY", Virtual->Name().c_str(), 1);
  std::fprintf(stderr, "menutool: preview: no display; drawing on a virtual one (Xvfb %s)\n",
               Virtual->Name().c_str());
  return true;
}
