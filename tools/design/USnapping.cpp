#include "USnapping.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

// A moving line along one axis and whether it may snap to the grid (centres do not).
struct TMovingLine {
  int Position;
  bool ToGrid;
};

// Left, centre and right (or top, centre and bottom) of a rectangle, along one axis.
struct TAxis {
  int Start;
  int Centre;
  int End;
};

TAxis Horizontal(const TDesignRect& Rect) {
  return {Rect.Left, Rect.CentreX(), Rect.Right()};
}

TAxis Vertical(const TDesignRect& Rect) {
  return {Rect.Top, Rect.CentreY(), Rect.Bottom()};
}

// The lines a drag moves along one axis: a moved control brings its centre along.
std::vector<TMovingLine> MovingLines(TAxis Axis, bool StartMoves, bool EndMoves) {
  std::vector<TMovingLine> Lines;
  if (StartMoves) Lines.push_back({Axis.Start, true});
  if (StartMoves && EndMoves) Lines.push_back({Axis.Centre, false});
  if (EndMoves) Lines.push_back({Axis.End, true});
  return Lines;
}

int NearestGridLine(int Position) {
  const int Below = Position - ((Position % SnapGridStep) + SnapGridStep) % SnapGridStep;
  return Position - Below <= SnapGridStep / 2 ? Below : Below + SnapGridStep;
}

// The smallest shift within SnapDistance, first among the other controls' lines, then
// the grid's when strictly nearer.
int SnapAlong(const std::vector<TMovingLine>& Lines, const std::vector<TAxis>& Others) {
  std::optional<int> Best;
  auto Consider = [&Best](int Shift) {
    if (std::abs(Shift) <= SnapDistance && (!Best || std::abs(Shift) < std::abs(*Best)))
      Best = Shift;
  };
  for (const TMovingLine& Line : Lines)
    for (const TAxis& Other : Others)
      for (int Target : {Other.Start, Other.Centre, Other.End}) Consider(Target - Line.Position);
  for (const TMovingLine& Line : Lines)
    if (Line.ToGrid) Consider(NearestGridLine(Line.Position) - Line.Position);
  return Best.value_or(0);
}

std::vector<TAxis> AxesOf(const std::vector<TDesignRect>& Rects,
                          TAxis (*Along)(const TDesignRect&)) {
  std::vector<TAxis> Axes;
  for (const TDesignRect& Rect : Rects) Axes.push_back(Along(Rect));
  return Axes;
}

// Adds a guide, or lengthens the one already at that line.
void AddGuide(std::vector<TGuide>& Guides, TGuide Guide) {
  for (TGuide& Existing : Guides) {
    if (Existing.Vertical == Guide.Vertical && Existing.Position == Guide.Position) {
      Existing.From = std::min(Existing.From, Guide.From);
      Existing.To = std::max(Existing.To, Guide.To);
      return;
    }
  }
  Guides.push_back(Guide);
}

}  // namespace

TSnapShift SnapShift(const TDesignRect& Proposed, TMovingEdges Edges,
                     const std::vector<TDesignRect>& Others) {
  return {SnapAlong(MovingLines(Horizontal(Proposed), Edges.Left, Edges.Right),
                    AxesOf(Others, Horizontal)),
          SnapAlong(MovingLines(Vertical(Proposed), Edges.Top, Edges.Bottom),
                    AxesOf(Others, Vertical))};
}

std::vector<TGuide> GuidesFor(const TDesignRect& Placed, TMovingEdges Edges,
                              const std::vector<TDesignRect>& Others) {
  std::vector<TGuide> Guides;
  const auto Columns = MovingLines(Horizontal(Placed), Edges.Left, Edges.Right);
  const auto Rows = MovingLines(Vertical(Placed), Edges.Top, Edges.Bottom);
  for (const TDesignRect& Other : Others) {
    const TAxis OtherColumns = Horizontal(Other), OtherRows = Vertical(Other);
    for (const TMovingLine& Column : Columns)
      for (int X : {OtherColumns.Start, OtherColumns.Centre, OtherColumns.End})
        if (Column.Position == X)
          AddGuide(Guides, {true, X, std::min(Placed.Top, Other.Top),
                            std::max(Placed.Bottom(), Other.Bottom())});
    for (const TMovingLine& Row : Rows)
      for (int Y : {OtherRows.Start, OtherRows.Centre, OtherRows.End})
        if (Row.Position == Y)
          AddGuide(Guides, {false, Y, std::min(Placed.Left, Other.Left),
                            std::max(Placed.Right(), Other.Right())});
  }
  return Guides;
}
