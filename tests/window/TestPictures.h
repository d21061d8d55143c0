// Pictures made by the tests, and the BMP bytes that hold them.
#pragma once

#include <cstdint>
#include <vector>

#include "Picture.h"

struct TColour {
  uint8_t Red = 0, Green = 0, Blue = 0;
  bool operator==(const TColour&) const = default;
};

// A Width x Height picture of four quarters: Colours in the order top left, top right,
// bottom left, bottom right.
TBitmap Quarters(int Width, int Height, const TColour (&Colours)[4]);

// The picture as a 24-bit BMP file.
std::vector<uint8_t> BmpBytes(const TBitmap& Picture);
