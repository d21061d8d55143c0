// The designer toolbar's icons drawn with GDI, the same shapes as on Linux, so that
// they stay sharp at every scale.
#pragma once

#include "UToolIcons.h"
#include "win32_Windows.h"

// Icon in the square Box of Device; greyed when not Active.
void DrawToolIcon(HDC Device, TToolIcon Icon, const RECT& Box, bool Active);
