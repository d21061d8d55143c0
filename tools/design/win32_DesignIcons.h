// The designer toolbar's icons (ToolIconShapes) drawn with GDI.
#pragma once

#include "UToolIcons.h"
#include "win32_Windows.h"

// Icon in the square Box of Device; greyed when not Active.
void DrawToolIcon(HDC Device, TToolIcon Icon, const RECT& Box, bool Active);
