// Where a dragged or resized control comes to rest: its moving edges are drawn to an
// 8-unit grid and to the edges and centres of the other controls nearby, and the lines
// it lines up with are reported for the view to draw.
#pragma once

#include <vector>

#include "UDesignGeometry.h"

inline constexpr int SnapGridStep = 8;
inline constexpr int SnapDistance = 4;

// Which edges of a rectangle a drag moves: all four for a move, one or two for a resize.
struct TMovingEdges {
  bool Left = false;
  bool Top = false;
  bool Right = false;
  bool Bottom = false;
};
inline constexpr TMovingEdges AllEdges{true, true, true, true};

// A line to draw: vertical at X = Position from Y = From to Y = To, or horizontal at
// Y = Position from X = From to X = To.
struct TGuide {
  bool Vertical = false;
  int Position = 0;
  int From = 0;
  int To = 0;
  bool operator==(const TGuide&) const = default;
};

// How far to shift the moving edges (horizontally and vertically) to snap.
struct TSnapShift {
  int X = 0;
  int Y = 0;
  bool operator==(const TSnapShift&) const = default;
};

// The shift that brings the nearest moving edge (or, for a move, centre) within
// SnapDistance onto a grid line or onto an edge or centre of one of Others; a control
// line wins over a grid line as near.
TSnapShift SnapShift(const TDesignRect& Proposed, TMovingEdges Edges,
                     const std::vector<TDesignRect>& Others);

// The lines where the moving edges and centres of Placed meet those of Others.
std::vector<TGuide> GuidesFor(const TDesignRect& Placed, TMovingEdges Edges,
                              const std::vector<TDesignRect>& Others);
