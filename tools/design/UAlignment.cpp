/*
 * Implements Arranged by writing each arrangement once, against TAxisOf, a pair of member pointers
 * that picks out the X or the Y fields of a rectangle. Arranged returns lists of fewer than two
 * unchanged and dispatches on the arrangement. Each helper edits the vector in place, so the
 * output keeps the caller's order. Aligning changes only starts, sizing changes only sizes, and
 * distributing moves every rectangle but the first and last by position.
 */
#include "UAlignment.h"

#include <algorithm>
#include <numeric>

namespace {

// Access to one axis of a rectangle, so that each arrangement is written once.
struct TAxisOf {
  // Start and Size pick the axis's fields; the end is always derived as Start + Size by EndOf.
  int TDesignRect::*Start;
  int TDesignRect::*Size;
};
constexpr TAxisOf AlongX{&TDesignRect::Left, &TDesignRect::Width};
constexpr TAxisOf AlongY{&TDesignRect::Top, &TDesignRect::Height};

int EndOf(const TDesignRect& Rect, TAxisOf Axis) {
  return Rect.*Axis.Start + Rect.*Axis.Size;
}

// Seeds with the front rectangle so the minimum is taken over real starts only; every start then
// becomes that minimum and sizes stay as they are.
void AlignStarts(std::vector<TDesignRect>& Rects, TAxisOf Axis) {
  int Start = Rects.front().*Axis.Start;
  for (const TDesignRect& Rect : Rects) Start = std::min(Start, Rect.*Axis.Start);
  for (TDesignRect& Rect : Rects) Rect.*Axis.Start = Start;
}

// Each start is set to End - Size, so every far edge lands on the largest end while the sizes are
// kept.
void AlignEnds(std::vector<TDesignRect>& Rects, TAxisOf Axis) {
  int End = EndOf(Rects.front(), Axis);
  for (const TDesignRect& Rect : Rects) End = std::max(End, EndOf(Rect, Axis));
  for (TDesignRect& Rect : Rects) Rect.*Axis.Start = End - Rect.*Axis.Size;
}

void AlignCentres(std::vector<TDesignRect>& Rects, TAxisOf Axis) {
  int Start = Rects.front().*Axis.Start, End = EndOf(Rects.front(), Axis);
  for (const TDesignRect& Rect : Rects) {
    Start = std::min(Start, Rect.*Axis.Start);
    End = std::max(End, EndOf(Rect, Axis));
  }
  // The centre truncates. A span of 10..31 gives 10 + 21 / 2 = 20, and a rectangle 7 wide then
  // starts at 20 - 3 = 17.
  const int Centre = Start + (End - Start) / 2;
  for (TDesignRect& Rect : Rects) Rect.*Axis.Start = Centre - Rect.*Axis.Size / 2;
}

// Starts are kept, so the smaller rectangles grow right or down to the largest size.
void SameSize(std::vector<TDesignRect>& Rects, TAxisOf Axis) {
  int Size = Rects.front().*Axis.Size;
  for (const TDesignRect& Rect : Rects) Size = std::max(Size, Rect.*Axis.Size);
  for (TDesignRect& Rect : Rects) Rect.*Axis.Size = Size;
}

// Floor division, so that overlapping controls (a negative free space) spread evenly too.
int FloorDivide(int Dividend, int Divisor) {
  // C++ division truncates toward zero, so a negative remainder marks a quotient one too high. For
  // example, -7 / 3 is -2 with remainder -1, which gives -3. The divisor here is always at least
  // 2.
  const int Quotient = Dividend / Divisor;
  return Dividend % Divisor < 0 ? Quotient - 1 : Quotient;
}

// Sorts positions by start, stably, so ties keep their given order. The first and the last by
// start stay put. Free is the span from the first's start to the last's end minus all sizes. With
// 0..10, 12..22 and 40..50, free is 50 - 30 = 20, the gap is 10, and the middle rectangle starts
// at 20.
void Distribute(std::vector<TDesignRect>& Rects, TAxisOf Axis) {
  if (Rects.size() < 3) return;
  std::vector<std::size_t> Order(Rects.size());
  std::iota(Order.begin(), Order.end(), 0);
  std::stable_sort(Order.begin(), Order.end(), [&](std::size_t A, std::size_t B) {
    return Rects[A].*Axis.Start < Rects[B].*Axis.Start;
  });
  const TDesignRect& First = Rects[Order.front()];
  int Occupied = 0;
  for (const TDesignRect& Rect : Rects) Occupied += Rect.*Axis.Size;
  const int Free = EndOf(Rects[Order.back()], Axis) - First.*Axis.Start - Occupied;
  const int Gaps = static_cast<int>(Rects.size()) - 1;
  const int Gap = FloorDivide(Free, Gaps);
  // The units left over widen the first gaps by one each, so the last stays in place.
  int LeftOver = Free - Gap * Gaps;
  int Next = EndOf(First, Axis);
  // Only the middle positions move; each one starts a gap after the end of the one placed before
  // it.
  for (std::size_t Position = 1; Position + 1 < Order.size(); ++Position) {
    TDesignRect& Rect = Rects[Order[Position]];
    Rect.*Axis.Start = Next + Gap + (LeftOver > 0 ? 1 : 0);
    LeftOver = std::max(0, LeftOver - 1);
    Next = EndOf(Rect, Axis);
  }
}

}  // namespace

std::vector<TDesignRect> Arranged(std::vector<TDesignRect> Rects, TArrangement Arrangement) {
  if (Rects.size() < 2) return Rects;
  switch (Arrangement) {
    case arAlignLefts:
      AlignStarts(Rects, AlongX);
      break;
    case arAlignRights:
      AlignEnds(Rects, AlongX);
      break;
    case arAlignTops:
      AlignStarts(Rects, AlongY);
      break;
    case arAlignBottoms:
      AlignEnds(Rects, AlongY);
      break;
    case arAlignCentresX:
      AlignCentres(Rects, AlongX);
      break;
    case arAlignCentresY:
      AlignCentres(Rects, AlongY);
      break;
    case arSameWidth:
      SameSize(Rects, AlongX);
      break;
    case arSameHeight:
      SameSize(Rects, AlongY);
      break;
    case arDistributeX:
      Distribute(Rects, AlongX);
      break;
    case arDistributeY:
      Distribute(Rects, AlongY);
      break;
  }
  return Rects;
}
