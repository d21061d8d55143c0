// The designer toolbar's icons, drawn in code with FLTK's drawing functions so that
// they stay sharp at every scale.
#pragma once

#include "UToolIcons.h"

// Icon in the square of Size pixels at X, Y; greyed when not Active.
void DrawToolIcon(TToolIcon Icon, int X, int Y, int Size, bool Active);
