// The designer toolbar's icons as shapes on a grid of 16 x 16 cells, toolkit-free: each
// view draws them with its own few primitives (fltk_DesignIcons, win32_DesignIcons)
// onto the button's square, so that an icon is defined once and stays sharp at every
// scale.
#pragma once

#include <vector>

#include "UToolIcons.h"

// What a shape is drawn in, by its part in the icon; each view picks the colour.
enum TIconColour {
  icShape,       // the controls being arranged
  icLightShape,  // a lighter shade of it: the open folder's front
  icText,        // outlines and arrows, in the text's colour
  icAccent,      // what the icon does: a plus, an edge things are aligned to
  icPaper,       // a new page, a new button's face
  icTry,         // the Try button's green
};

enum TIconShapeKind {
  isBox,        // filled, from (X1, Y1) to (X2, Y2); at least one pixel each way
  isOutline,    // the box's frame, one line wide
  isLine,       // from (X1, Y1) to (X2, Y2), a line and a pixel wide, flat ends
  isTriangle,   // filled, corners (X1, Y1), (X2, Y2), (X3, Y3)
  isRightHalf,  // the right half of the circle in the box (X1, Y1) to (X2, Y2), as a
                // line and a pixel wide with round ends
  isLeftHalf,   // its left half
};

struct TIconShape {
  TIconShapeKind Kind;
  TIconColour Colour;
  double X1, Y1, X2, Y2, X3 = 0, Y3 = 0;  // in cells
};

// Icon's shapes in the order they are painted.
const std::vector<TIconShape>& ShapesOf(TToolIcon Icon);
