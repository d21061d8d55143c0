/*
 * Draws one toolbar icon as a list of shapes laid out on a 16 x 16 grid of cells and scaled to the
 * button's square. DrawToolIcon takes the shapes from ShapesOf in order, so later shapes paint
 * over earlier ones. Each shape gets its palette colour, which is blended toward the button face
 * when the icon is not active. TIconGrid turns cell coordinates into pixels and creates a pen or
 * brush for each shape. It restores the device's previous selection before deleting that pen or
 * brush, so nothing is left selected on Device.
 */
#include "win32_DesignIcons.h"

#include <algorithm>
#include <cmath>

#include "ToolIconShapes.h"

namespace {

// Any colour value without its own case, icTry included, takes the last colour.
COLORREF ColourOf(TIconColour Colour) {
  switch (Colour) {
    case icShape:
      return RGB(120, 144, 176);
    case icLightShape:
      return RGB(201, 211, 224);
    case icText:
      return RGB(32, 32, 32);
    case icAccent:
      return RGB(53, 132, 228);
    case icPaper:
      return RGB(255, 255, 255);
    default:  // icTry
      return RGB(38, 162, 105);
  }
}

// Greyed: halfway to the button's face.
COLORREF Greyed(COLORREF Colour) {
  const COLORREF Face = GetSysColor(COLOR_BTNFACE);
  // One part colour to two parts face, so a channel at 0 on a face of 240 becomes 160.
  return RGB((GetRValue(Colour) + 2 * GetRValue(Face)) / 3,
             (GetGValue(Colour) + 2 * GetGValue(Face)) / 3,
             (GetBValue(Colour) + 2 * GetBValue(Face)) / 3);
}

// The grid of 16 x 16 cells mapped onto the button's square, drawn on Device.
class TIconGrid {
 public:
  // Only the box's width is read, so a box that is not square is drawn at its width's scale.
  TIconGrid(HDC Device, const RECT& Box)
      : Device(Device), X(Box.left), Y(Box.top), Size(Box.right - Box.left) {}

  // Size 24: cell 8 maps to X + 12, and cell 2.5 maps to X + round(3.75) = X + 4.
  int PX(double Cell) const { return X + static_cast<int>(std::lround(Cell * Size / 16)); }
  int PY(double Cell) const { return Y + static_cast<int>(std::lround(Cell * Size / 16)); }
  // One cell's width, at least one pixel: 1 at size 16, 2 at size 24 (1.5 rounds up).
  int Line() const { return std::max(1, static_cast<int>(std::lround(Size / 16.0))); }

  void Box(const TIconShape& Shape, COLORREF Colour) const {
    // Right and bottom are kept at least one pixel past the start, so a box thinner than a pixel
    // still shows.
    const RECT Rect = {PX(Shape.X1), PY(Shape.Y1), std::max(PX(Shape.X1) + 1, PX(Shape.X2)),
                       std::max(PY(Shape.Y1) + 1, PY(Shape.Y2))};
    const HBRUSH Brush = CreateSolidBrush(Colour);
    FillRect(Device, &Rect, Brush);
    DeleteObject(Brush);
  }
  void Outline(const TIconShape& Shape, COLORREF Colour) const {
    // The first corner is repeated so the four sides close the rectangle.
    const double Xs[] = {Shape.X1, Shape.X2, Shape.X2, Shape.X1, Shape.X1};
    const double Ys[] = {Shape.Y1, Shape.Y1, Shape.Y2, Shape.Y2, Shape.Y1};
    for (int Side = 0; Side < 4; ++Side)
      Segment(Xs[Side], Ys[Side], Xs[Side + 1], Ys[Side + 1], Colour, Line());
  }
  void Segment(double X1, double Y1, double X2, double Y2, COLORREF Colour, int Width) const {
    // Flat caps end the line exactly at its endpoints, so the sides of an outline do not overrun.
    const HPEN Pen = MakePen(Colour, PS_ENDCAP_FLAT, Width);
    const HGDIOBJ Old = SelectObject(Device, Pen);
    MoveToEx(Device, PX(X1), PY(Y1), nullptr);
    LineTo(Device, PX(X2), PY(Y2));
    SelectObject(Device, Old);
    DeleteObject(Pen);
  }
  void Triangle(const TIconShape& Shape, COLORREF Colour) const {
    const POINT Points[] = {
        {PX(Shape.X1), PY(Shape.Y1)}, {PX(Shape.X2), PY(Shape.Y2)}, {PX(Shape.X3), PY(Shape.Y3)}};
    const HBRUSH Brush = CreateSolidBrush(Colour);
    const HGDIOBJ OldBrush = SelectObject(Device, Brush);
    // The null pen leaves only the fill, with no outline around it.
    const HGDIOBJ OldPen = SelectObject(Device, GetStockObject(NULL_PEN));
    Polygon(Device, Points, 3);
    SelectObject(Device, OldPen);
    SelectObject(Device, OldBrush);
    DeleteObject(Brush);
  }
  // Arc draws counter-clockwise from its start to its end: the right half starts at the
  // bottom, the left one at the top.
  void HalfCircle(const TIconShape& Shape, COLORREF Colour) const {
    // Round caps and one pixel more than a cell's width make the arc bolder than an outline.
    const HPEN Pen = MakePen(Colour, PS_ENDCAP_ROUND, Line() + 1);
    const HGDIOBJ Old = SelectObject(Device, Pen);
    const bool Right = Shape.Kind == isRightHalf;
    const int Middle = PX((Shape.X1 + Shape.X2) / 2);
    Arc(Device, PX(Shape.X1), PY(Shape.Y1), PX(Shape.X2), PY(Shape.Y2), Middle,
        PY(Right ? Shape.Y2 : Shape.Y1), Middle, PY(Right ? Shape.Y1 : Shape.Y2));
    SelectObject(Device, Old);
    DeleteObject(Pen);
  }

 private:
  HDC Device;
  int X, Y, Size;

  static HPEN MakePen(COLORREF Colour, DWORD EndCap, int Width) {
    LOGBRUSH Brush = {BS_SOLID, Colour, 0};
    // A geometric pen is the kind that can take a width together with an end-cap style.
    return ExtCreatePen(PS_GEOMETRIC | PS_SOLID | EndCap, Width, &Brush, 0, nullptr);
  }
};

// Outlines are drawn a cell wide and lines one pixel wider; any kind not listed is drawn as a half
// circle.
void DrawShape(const TIconShape& Shape, const TIconGrid& Grid, COLORREF Colour) {
  switch (Shape.Kind) {
    case isBox:
      return Grid.Box(Shape, Colour);
    case isOutline:
      return Grid.Outline(Shape, Colour);
    case isLine:
      return Grid.Segment(Shape.X1, Shape.Y1, Shape.X2, Shape.Y2, Colour, Grid.Line() + 1);
    case isTriangle:
      return Grid.Triangle(Shape, Colour);
    default:
      return Grid.HalfCircle(Shape, Colour);
  }
}

}  // namespace

void DrawToolIcon(HDC Device, TToolIcon Icon, const RECT& Box, bool Active) {
  const TIconGrid Grid(Device, Box);
  for (const TIconShape& Shape : ShapesOf(Icon)) {
    const COLORREF Colour = ColourOf(Shape.Colour);
    DrawShape(Shape, Grid, Active ? Colour : Greyed(Colour));
  }
}
