// Lining up several controls: their edges or centres on one line, one size for all, or
// spread with equal gaps.
#pragma once

#include <vector>

#include "UDesignGeometry.h"

enum TArrangement {
  arAlignLefts,     // every left edge on the leftmost
  arAlignRights,    // every right edge on the rightmost
  arAlignTops,      // every top edge on the topmost
  arAlignBottoms,   // every bottom edge on the lowest
  arAlignCentresX,  // every centre on the vertical line through the group's centre
  arAlignCentresY,  // every centre on the horizontal line through the group's centre
  arSameWidth,      // every width that of the widest
  arSameHeight,     // every height that of the tallest
  arDistributeX,    // first and last (from the left) stay, equal gaps between them all
  arDistributeY,    // first and last (from the top) stay, equal gaps between them all
};

// The rectangles arranged, in the order given. Fewer than two (three to distribute)
// come back unchanged.
std::vector<TDesignRect> Arranged(std::vector<TDesignRect> Rects, TArrangement Arrangement);
