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

// The picture as a run-length compressed BMP file of BitCount 8 (RLE8) or 4 (RLE4)
// bits a pixel, as Paint wrote them: runs of one colour, an end of row after each row
// but the last, then the end marker. The picture has at most 1 << BitCount colours.
std::vector<uint8_t> RunLengthBmpBytes(const TBitmap& Picture, int BitCount);
