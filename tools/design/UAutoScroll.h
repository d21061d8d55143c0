// Scrolling along while a drag holds the pointer past the edge of a canvas that shows
// only part of the menu, for every view.
#pragma once

// The view scrolls every AutoScrollMilliseconds while the pointer stays past the edge,
// by at most AutoScrollUnits description units a tick.
constexpr int AutoScrollMilliseconds = 30;
constexpr int AutoScrollUnits = 10;

// How many pixels to scroll on one tick along one axis, for a pointer at Pointer where
// the canvas shows 0 to Visible: none while the pointer is inside, back (negative)
// before the start and on past the end, the faster the farther past, up to Fastest.
int AutoScrollStep(int Pointer, int Visible, int Fastest);
