/*
 * Draws a toolbar icon from its shapes in ToolIconShapes, mapping their cells onto a 16 by 16 grid
 * scaled to the button's square. Each shape's colour is set first, or FLTK's inactive version of
 * it when the button is off. Boxes, outlines, lines, triangles and half circles each map to one
 * FLTK call, and line widths grow with the size.
 */
#include "fltk_DesignIcons.h"

#include <FL/fl_draw.H>

#include <algorithm>
#include <cmath>

#include "ToolIconShapes.h"
#include "fltk_Look.h"

namespace {

constexpr Fl_Color ShapeColour = LookRgb(120, 144, 176);

Fl_Color ColourOf(TIconColour Colour) {
  switch (Colour) {
    case icShape:
      return ShapeColour;
    case icLightShape:
      return fl_color_average(ShapeColour, FL_WHITE, 0.6f);
    case icText:
      return TextColour;
    case icAccent:
      return AccentColour;
    case icPaper:
      return FL_WHITE;
    default:  // icTry
      return fl_rgb_color(38, 162, 105);
  }
}

// The grid of 16 x 16 cells mapped onto the button's square.
class TIconGrid {
 public:
  TIconGrid(int X, int Y, int Size) : X(X), Y(Y), Size(Size) {}

  // A 32-pixel square maps cell 4 to X + 8, since lround(4 * 32 / 16) is 8.
  int PX(double Cell) const { return X + static_cast<int>(std::lround(Cell * Size / 16)); }
  int PY(double Cell) const { return Y + static_cast<int>(std::lround(Cell * Size / 16)); }
  // The line width is one pixel per 16 of size, never less than one: a 24-pixel square gives
  // lround(1.5), which is 2.
  int Line() const { return std::max(1, static_cast<int>(std::lround(Size / 16.0))); }
  // The length in pixels of Count cells.
  int Length(double Count) const { return static_cast<int>(std::lround(Count * Size / 16)); }

 private:
  int X, Y, Size;
};

void DrawShape(const TIconShape& Shape, const TIconGrid& Grid) {
  const int X1 = Grid.PX(Shape.X1), Y1 = Grid.PY(Shape.Y1);
  const int X2 = Grid.PX(Shape.X2), Y2 = Grid.PY(Shape.Y2);
  switch (Shape.Kind) {
    case isBox:
      // Boxes are at least one pixel each way, so a shape whose corners round to the same pixel
      // still shows.
      return fl_rectf(X1, Y1, std::max(1, X2 - X1), std::max(1, Y2 - Y1));
    case isOutline:
      fl_line_style(FL_SOLID, Grid.Line());
      fl_rect(X1, Y1, X2 - X1, Y2 - Y1);
      return fl_line_style(0);
    case isLine:
      fl_line_style(FL_SOLID | FL_CAP_FLAT, Grid.Line() + 1);
      fl_line(X1, Y1, X2, Y2);
      return fl_line_style(0);
    case isTriangle:
      return fl_polygon(X1, Y1, X2, Y2, Grid.PX(Shape.X3), Grid.PY(Shape.Y3));
    default: {  // the halves of a circle
      // The diameter comes from X2 - X1 alone, so the half circle is drawn in a square box.
      const int Diameter = Grid.Length(Shape.X2 - Shape.X1);
      fl_line_style(FL_SOLID | FL_CAP_ROUND, Grid.Line() + 1);
      if (Shape.Kind == isRightHalf)
        fl_arc(X1, Y1, Diameter, Diameter, -90, 90);
      else
        fl_arc(X1, Y1, Diameter, Diameter, 90, 270);
      return fl_line_style(0);
    }
  }
}

}  // namespace

void DrawToolIcon(TToolIcon Icon, int X, int Y, int Size, bool Active) {
  const TIconGrid Grid(X, Y, Size);
  for (const TIconShape& Shape : ShapesOf(Icon)) {
    const Fl_Color Colour = ColourOf(Shape.Colour);
    fl_color(Active ? Colour : fl_inactive(Colour));
    DrawShape(Shape, Grid);
  }
}
