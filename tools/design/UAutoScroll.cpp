/*
 * The speed is the overshoot clamped to Fastest: Pointer 105 with Visible 100 gives 6.
 */
#include "UAutoScroll.h"

#include <algorithm>

int AutoScrollStep(int Pointer, int Visible, int Fastest) {
  if (Pointer < 0) return -std::min(-Pointer, Fastest);
  if (Pointer >= Visible) return std::min(Pointer - Visible + 1, Fastest);
  return 0;
}
