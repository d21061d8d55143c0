// Points and rectangles of the designer, in the description's units (pixels of the
// launcher's client area, top left at 0,0).
#pragma once

#include <algorithm>
#include <cstdlib>

#include "UDescriptionRules.h"
#include "UMainFormInfo.h"

struct TDesignPoint {
  int X = 0;
  int Y = 0;
  bool operator==(const TDesignPoint&) const = default;
};

struct TDesignRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;

  int Right() const { return Left + Width; }
  int Bottom() const { return Top + Height; }
  int CentreX() const { return Left + Width / 2; }
  int CentreY() const { return Top + Height / 2; }
  bool Contains(TDesignPoint Point) const {
    return Point.X >= Left && Point.X < Right() && Point.Y >= Top && Point.Y < Bottom();
  }
  bool Intersects(const TDesignRect& Other) const {
    return Left < Other.Right() && Other.Left < Right() && Top < Other.Bottom() &&
           Other.Top < Bottom();
  }
  bool operator==(const TDesignRect&) const = default;
};

// The rectangle spanned by two corners given in any order.
inline TDesignRect RectBetween(TDesignPoint A, TDesignPoint B) {
  return {std::min(A.X, B.X), std::min(A.Y, B.Y), std::abs(A.X - B.X), std::abs(A.Y - B.Y)};
}

inline TDesignRect EntryRect(const TButtonInfo& Entry) {
  return {Entry.Left, Entry.Top, Entry.Width, Entry.Height};
}

inline void SetEntryRect(TButtonInfo& Entry, const TDesignRect& Rect) {
  Entry.Left = Rect.Left;
  Entry.Top = Rect.Top;
  Entry.Width = Rect.Width;
  Entry.Height = Rect.Height;
}
