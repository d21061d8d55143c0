/*
 * Builds every toolbar icon once as a list of shapes on the 16-cell grid, out of small helpers
 * that each return a short shape list in cell coordinates. Joined concatenates those lists in the
 * order they are painted. Table holds them all in a function-local static map, built on its first
 * call. ShapesOf is the only way in and looks an icon up in that map.
 */
#include "ToolIconShapes.h"

#include <map>

namespace {

using TShapes = std::vector<TIconShape>;

// A single filled box with the given corners in the given colour.
TShapes Box(double Left, double Top, double Right, double Bottom, TIconColour Colour) {
  return {{isBox, Colour, Left, Top, Right, Bottom}};
}

// A line of the accent colour: where the shapes are aligned.
TShapes Edge(double X1, double Y1, double X2, double Y2) {
  return {{isLine, icAccent, X1, Y1, X2, Y2}};
}

// Two accent bars, each 6 cells long and 1.5 thick, crossing at the centre; Plus(8, 8) gives boxes
// 5..11 by 7.25..8.75 and 7.25..8.75 by 5..11.
TShapes Plus(double CentreX, double CentreY) {
  return {{isBox, icAccent, CentreX - 3, CentreY - 0.75, CentreX + 3, CentreY + 0.75},
          {isBox, icAccent, CentreX - 0.75, CentreY - 3, CentreX + 0.75, CentreY + 3}};
}

// A two-headed arrow between two cells, on a line across or down.
TShapes Arrow(double X1, double Y1, double X2, double Y2) {
  // Equal Ys make a line across. Its heads are 2.5 cells deep and 4 cells high, with tips on the
  // end points, pointing outward; Arrow(2, 2.5, 14, 2.5) has tips at x 2 and x 14.
  if (Y1 == Y2)
    return {{isLine, icText, X1, Y1, X2, Y2},
            {isTriangle, icText, X1, Y1, X1 + 2.5, Y1 - 2, X1 + 2.5, Y1 + 2},
            {isTriangle, icText, X2, Y2, X2 - 2.5, Y2 - 2, X2 - 2.5, Y2 + 2}};
  // Any other pair is drawn as a line down. Its heads point up at (X1, Y1) and down at (X2, Y2),
  // placed from each point's own coordinates.
  return {{isLine, icText, X1, Y1, X2, Y2},
          {isTriangle, icText, X1, Y1, X1 - 2, Y1 + 2.5, X1 + 2, Y1 + 2.5},
          {isTriangle, icText, X2, Y2, X2 - 2, Y2 - 2.5, X2 + 2, Y2 - 2.5}};
}

// A bent arrow: half a circle from the head round to the bottom line, for undo
// (pointing left) or redo (pointing right).
TShapes Turn(bool Left) {
  // Undo uses the right half of the circle in 3..13 by 4..14, a bottom line running left from its
  // middle, and a head at the top left. Redo mirrors each shape about x = 8.
  if (Left)
    return {{isRightHalf, icText, 3, 4, 13, 14},
            {isLine, icText, 8, 14, 5, 14},
            {isTriangle, icText, 1, 4, 5.5, 1, 5.5, 7}};
  return {{isLeftHalf, icText, 3, 4, 13, 14},
          {isLine, icText, 8, 14, 11, 14},
          {isTriangle, icText, 15, 4, 10.5, 1, 10.5, 7}};
}

// Parts are appended in the order given, so a later part is painted over an earlier one; Plus
// comes last in tiNew so it lies on the page.
TShapes Joined(std::initializer_list<TShapes> Parts) {
  TShapes All;
  for (const TShapes& Part : Parts) All.insert(All.end(), Part.begin(), Part.end());
  return All;
}

// The static map is initialised on the first call only, which C++ guarantees even when calls race,
// and every later call returns the same map.
const std::map<TToolIcon, TShapes>& Table() {
  static const std::map<TToolIcon, TShapes> Icons = {
      {tiNew,
       Joined({Box(3, 1, 13, 15, icPaper), {{isOutline, icText, 3, 1, 13, 15}}, Plus(8, 8)})},
      {tiOpen, Joined({Box(1, 3, 7, 5, icShape), Box(1, 5, 15, 14, icShape),
                       Box(3, 7, 16, 14, icLightShape)})},
      // A tray and an arrow down into it.
      {tiSave,
       Joined({{{isLine, icAccent, 8, 1, 8, 10}, {isTriangle, icAccent, 4, 7, 12, 7, 8, 11.5}},
               Box(1, 10, 2.5, 15, icText),
               Box(13.5, 10, 15, 15, icText),
               Box(1, 13.5, 15, 15, icText)})},
      {tiUndo, Turn(true)},
      {tiRedo, Turn(false)},
      {tiAddButton,
       Joined({Box(1, 4, 15, 12, icPaper), {{isOutline, icText, 1, 4, 15, 12}}, Plus(8, 8)})},
      {tiAddClickArea, Joined({{{isLine, icShape, 1, 12, 5, 4},
                                {isLine, icShape, 5, 12, 9, 4},
                                {isLine, icShape, 9, 12, 13, 4},
                                {isLine, icShape, 13, 12, 17, 4},
                                {isOutline, icShape, 1, 4, 15, 12}},
                               Plus(8, 8)})},
      {tiAlignLefts,
       Joined({Box(3, 3, 13, 7, icShape), Box(3, 9, 9, 13, icShape), Edge(2, 1, 2, 15)})},
      {tiAlignRights,
       Joined({Box(3, 3, 13, 7, icShape), Box(7, 9, 13, 13, icShape), Edge(14, 1, 14, 15)})},
      {tiAlignTops,
       Joined({Box(3, 3, 7, 13, icShape), Box(9, 3, 13, 9, icShape), Edge(1, 2, 15, 2)})},
      {tiAlignBottoms,
       Joined({Box(3, 3, 7, 13, icShape), Box(9, 7, 13, 13, icShape), Edge(1, 14, 15, 14)})},
      {tiAlignCentresX,
       Joined({Box(2, 3, 14, 7, icShape), Box(5, 9, 11, 13, icShape), Edge(8, 1, 8, 15)})},
      {tiAlignCentresY,
       Joined({Box(3, 2, 7, 14, icShape), Box(9, 5, 13, 11, icShape), Edge(1, 8, 15, 8)})},
      {tiSameWidth,
       Joined({Box(3, 6, 13, 9, icShape), Box(3, 11, 13, 14, icShape), Arrow(2, 2.5, 14, 2.5)})},
      {tiSameHeight,
       Joined({Box(6, 3, 9, 13, icShape), Box(11, 3, 14, 13, icShape), Arrow(2.5, 2, 2.5, 14)})},
      {tiDistributeX,
       Joined({Box(1, 4, 4, 12, icShape), Box(6.5, 4, 9.5, 12, icShape),
               Box(12, 4, 15, 12, icShape), Edge(5, 14.5, 6, 14.5), Edge(10.5, 14.5, 11.5, 14.5)})},
      {tiDistributeY,
       Joined({Box(4, 1, 12, 4, icShape), Box(4, 6.5, 12, 9.5, icShape),
               Box(4, 12, 12, 15, icShape), Edge(14.5, 5, 14.5, 6), Edge(14.5, 10.5, 14.5, 11.5)})},
      {tiTry, {{isTriangle, icTry, 4, 2, 4, 14, 14, 8}}},
  };
  return Icons;
}

}  // namespace

// at() throws std::out_of_range for an icon with no entry in the table. The reference stays valid
// for the rest of the program, because the map is static.
const std::vector<TIconShape>& ShapesOf(TToolIcon Icon) {
  return Table().at(Icon);
}
