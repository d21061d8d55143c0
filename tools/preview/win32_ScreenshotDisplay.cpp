#include "UScreenshotDisplay.h"

// No TVirtualDisplay is ever made on Windows; the type stays incomplete.
class TVirtualDisplay {};

TScreenshotDisplay::TScreenshotDisplay() = default;
TScreenshotDisplay::~TScreenshotDisplay() = default;

// The menu's window is drawn through the print messages, shown or not.
bool TScreenshotDisplay::Ensure(double, std::string&) {
  return true;
}
