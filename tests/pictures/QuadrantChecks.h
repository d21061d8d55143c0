// Checks of decoded quadrant pictures (MakeQuadrants) from lossy formats, whose
// colours come back near, not exactly, as they were written.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "PictureWriters.h"

// True when each channel of Actual is within Tolerance of Expected (both 0xRRGGBB).
inline bool Near(uint32_t Actual, uint32_t Expected, int Tolerance = 8) {
  for (int Shift = 0; Shift <= 16; Shift += 8)
    if (std::abs(int(Actual >> Shift & 0xFF) - int(Expected >> Shift & 0xFF)) > Tolerance)
      return false;
  return true;
}

// Expects the centre of each quadrant to show its colour.
inline void ExpectQuadrants(const TBitmap& Picture, const TColours& Colours) {
  ASSERT_EQ(Picture.Depth, 3);
  const int Left = Picture.Width / 4, Right = Picture.Width * 3 / 4;
  const int Top = Picture.Height / 4, Bottom = Picture.Height * 3 / 4;
  const uint32_t Centres[] = {PixelAt(Picture, Left, Top), PixelAt(Picture, Right, Top),
                              PixelAt(Picture, Left, Bottom), PixelAt(Picture, Right, Bottom)};
  for (int Quadrant = 0; Quadrant < 4; Quadrant++)
    EXPECT_TRUE(Near(Centres[Quadrant], Colours[Quadrant]))
        << "quadrant " << Quadrant << ": " << std::hex << Centres[Quadrant] << " instead of "
        << Colours[Quadrant];
}
