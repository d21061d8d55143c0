// The designer toolbar's icons (ToolIconShapes) drawn with FLTK's drawing functions.
#pragma once

#include "UToolIcons.h"

// Icon in the square of Size pixels at X, Y; greyed when not Active.
void DrawToolIcon(TToolIcon Icon, int X, int Y, int Size, bool Active);
