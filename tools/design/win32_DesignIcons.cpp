#include "win32_DesignIcons.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr COLORREF ShapeColour = RGB(120, 144, 176);
constexpr COLORREF TextColour = RGB(32, 32, 32);
constexpr COLORREF AccentColour = RGB(53, 132, 228);
constexpr COLORREF PaperColour = RGB(255, 255, 255);
constexpr COLORREF TryColour = RGB(38, 162, 105);
constexpr COLORREF LightShapeColour = RGB(201, 211, 224);

// Each icon is drawn on a grid of 16 x 16 cells mapped onto the button's square.
class TIconGrid {
 public:
  TIconGrid(HDC Device, const RECT& Box, bool Active)
      : Device(Device), X(Box.left), Y(Box.top), Size(Box.right - Box.left), Active(Active) {}

  int PX(double Cell) const { return X + static_cast<int>(std::lround(Cell * Size / 16)); }
  int PY(double Cell) const { return Y + static_cast<int>(std::lround(Cell * Size / 16)); }
  int Line() const { return std::max(1, static_cast<int>(std::lround(Size / 16.0))); }

  void Box(double Left, double Top, double Right, double Bottom, COLORREF Colour) const {
    const RECT Rect = {PX(Left), PY(Top), std::max(PX(Left) + 1, PX(Right)),
                       std::max(PY(Top) + 1, PY(Bottom))};
    const HBRUSH Brush = CreateSolidBrush(Shown(Colour));
    FillRect(Device, &Rect, Brush);
    DeleteObject(Brush);
  }
  void Outline(double Left, double Top, double Right, double Bottom, COLORREF Colour) const {
    Segment(Left, Top, Right, Top, Colour, Line());
    Segment(Right, Top, Right, Bottom, Colour, Line());
    Segment(Right, Bottom, Left, Bottom, Colour, Line());
    Segment(Left, Bottom, Left, Top, Colour, Line());
  }
  // A line of the edge colour: where the shapes are aligned.
  void Edge(double X1, double Y1, double X2, double Y2) const {
    Segment(X1, Y1, X2, Y2, AccentColour, Line() + 1);
  }
  void Segment(double X1, double Y1, double X2, double Y2, COLORREF Colour, int Width) const {
    LOGBRUSH Brush = {BS_SOLID, Shown(Colour), 0};
    const HPEN Pen =
        ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT, Width, &Brush, 0, nullptr);
    const HGDIOBJ Old = SelectObject(Device, Pen);
    MoveToEx(Device, PX(X1), PY(Y1), nullptr);
    LineTo(Device, PX(X2), PY(Y2));
    SelectObject(Device, Old);
    DeleteObject(Pen);
  }
  void Triangle(double X1, double Y1, double X2, double Y2, double X3, double Y3,
                COLORREF Colour) const {
    const POINT Points[] = {{PX(X1), PY(Y1)}, {PX(X2), PY(Y2)}, {PX(X3), PY(Y3)}};
    const HBRUSH Brush = CreateSolidBrush(Shown(Colour));
    const HGDIOBJ OldBrush = SelectObject(Device, Brush);
    const HGDIOBJ OldPen = SelectObject(Device, GetStockObject(NULL_PEN));
    Polygon(Device, Points, 3);
    SelectObject(Device, OldPen);
    SelectObject(Device, OldBrush);
    DeleteObject(Brush);
  }
  // A two-headed arrow between two cells, on a line across or down.
  void Arrow(double X1, double Y1, double X2, double Y2) const {
    Segment(X1, Y1, X2, Y2, TextColour, Line() + 1);
    if (Y1 == Y2) {
      Triangle(X1, Y1, X1 + 2.5, Y1 - 2, X1 + 2.5, Y1 + 2, TextColour);
      Triangle(X2, Y2, X2 - 2.5, Y2 - 2, X2 - 2.5, Y2 + 2, TextColour);
    } else {
      Triangle(X1, Y1, X1 - 2, Y1 + 2.5, X1 + 2, Y1 + 2.5, TextColour);
      Triangle(X2, Y2, X2 - 2, Y2 - 2.5, X2 + 2, Y2 - 2.5, TextColour);
    }
  }
  // A bent arrow for undo (pointing left) or redo (pointing right).
  void Turn(bool Left) const {
    LOGBRUSH Brush = {BS_SOLID, Shown(TextColour), 0};
    const HPEN Pen =
        ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND, Line() + 1, &Brush, 0, nullptr);
    const HGDIOBJ Old = SelectObject(Device, Pen);
    // Half a circle from the top of the arrow's head round to the bottom line.
    const int Side = Left ? 1 : -1;
    Arc(Device, PX(3), PY(4), PX(13), PY(14), PX(8), PY(Left ? 14 : 4), PX(8), PY(Left ? 4 : 14));
    MoveToEx(Device, PX(8), PY(14), nullptr);
    LineTo(Device, PX(8 - 3 * Side), PY(14));
    SelectObject(Device, Old);
    DeleteObject(Pen);
    if (Left)
      Triangle(1, 4, 5.5, 1, 5.5, 7, TextColour);
    else
      Triangle(15, 4, 10.5, 1, 10.5, 7, TextColour);
  }
  void Plus(double CentreX, double CentreY) const {
    Box(CentreX - 3, CentreY - 0.75, CentreX + 3, CentreY + 0.75, AccentColour);
    Box(CentreX - 0.75, CentreY - 3, CentreX + 0.75, CentreY + 3, AccentColour);
  }

 private:
  HDC Device;
  int X, Y, Size;
  bool Active;

  // Greyed: halfway to the button's face.
  COLORREF Shown(COLORREF Colour) const {
    if (Active) return Colour;
    const COLORREF Face = GetSysColor(COLOR_BTNFACE);
    return RGB((GetRValue(Colour) + 2 * GetRValue(Face)) / 3,
               (GetGValue(Colour) + 2 * GetGValue(Face)) / 3,
               (GetBValue(Colour) + 2 * GetBValue(Face)) / 3);
  }
};

void DrawFileIcon(TToolIcon Icon, const TIconGrid& Grid) {
  switch (Icon) {
    case tiNew:
      Grid.Box(3, 1, 13, 15, PaperColour);
      Grid.Outline(3, 1, 13, 15, TextColour);
      Grid.Plus(8, 8);
      break;
    case tiOpen:
      Grid.Box(1, 3, 7, 5, ShapeColour);
      Grid.Box(1, 5, 15, 14, ShapeColour);
      Grid.Box(3, 7, 16, 14, LightShapeColour);
      break;
    default:  // tiSave: a tray and an arrow down into it
      Grid.Segment(8, 1, 8, 10, AccentColour, Grid.Line() + 1);
      Grid.Triangle(4, 7, 12, 7, 8, 11.5, AccentColour);
      Grid.Box(1, 10, 2.5, 15, TextColour);
      Grid.Box(13.5, 10, 15, 15, TextColour);
      Grid.Box(1, 13.5, 15, 15, TextColour);
      break;
  }
}

void DrawAlignIcon(TToolIcon Icon, const TIconGrid& Grid) {
  switch (Icon) {
    case tiAlignLefts:
      Grid.Box(3, 3, 13, 7, ShapeColour), Grid.Box(3, 9, 9, 13, ShapeColour);
      Grid.Edge(2, 1, 2, 15);
      break;
    case tiAlignRights:
      Grid.Box(3, 3, 13, 7, ShapeColour), Grid.Box(7, 9, 13, 13, ShapeColour);
      Grid.Edge(14, 1, 14, 15);
      break;
    case tiAlignTops:
      Grid.Box(3, 3, 7, 13, ShapeColour), Grid.Box(9, 3, 13, 9, ShapeColour);
      Grid.Edge(1, 2, 15, 2);
      break;
    case tiAlignBottoms:
      Grid.Box(3, 3, 7, 13, ShapeColour), Grid.Box(9, 7, 13, 13, ShapeColour);
      Grid.Edge(1, 14, 15, 14);
      break;
    case tiAlignCentresX:
      Grid.Box(2, 3, 14, 7, ShapeColour), Grid.Box(5, 9, 11, 13, ShapeColour);
      Grid.Edge(8, 1, 8, 15);
      break;
    default:  // tiAlignCentresY
      Grid.Box(3, 2, 7, 14, ShapeColour), Grid.Box(9, 5, 13, 11, ShapeColour);
      Grid.Edge(1, 8, 15, 8);
      break;
  }
}

void DrawSizeIcon(TToolIcon Icon, const TIconGrid& Grid) {
  switch (Icon) {
    case tiSameWidth:
      Grid.Box(3, 6, 13, 9, ShapeColour), Grid.Box(3, 11, 13, 14, ShapeColour);
      Grid.Arrow(2, 2.5, 14, 2.5);
      break;
    case tiSameHeight:
      Grid.Box(6, 3, 9, 13, ShapeColour), Grid.Box(11, 3, 14, 13, ShapeColour);
      Grid.Arrow(2.5, 2, 2.5, 14);
      break;
    case tiDistributeX:
      for (double Left : {1.0, 6.5, 12.0}) Grid.Box(Left, 4, Left + 3, 12, ShapeColour);
      Grid.Edge(5, 14.5, 6, 14.5), Grid.Edge(10.5, 14.5, 11.5, 14.5);
      break;
    default:  // tiDistributeY
      for (double Top : {1.0, 6.5, 12.0}) Grid.Box(4, Top, 12, Top + 3, ShapeColour);
      Grid.Edge(14.5, 5, 14.5, 6), Grid.Edge(14.5, 10.5, 14.5, 11.5);
      break;
  }
}

}  // namespace

void DrawToolIcon(HDC Device, TToolIcon Icon, const RECT& Box, bool Active) {
  const TIconGrid Grid(Device, Box, Active);
  switch (Icon) {
    case tiNew:
    case tiOpen:
    case tiSave:
      return DrawFileIcon(Icon, Grid);
    case tiUndo:
    case tiRedo:
      return Grid.Turn(Icon == tiUndo);
    case tiAddButton:
      Grid.Box(1, 4, 15, 12, PaperColour);
      Grid.Outline(1, 4, 15, 12, TextColour);
      return Grid.Plus(8, 8);
    case tiAddClickArea:
      for (double Stripe = 0; Stripe < 14; Stripe += 4)
        Grid.Segment(1 + Stripe, 12, 1 + Stripe + 4, 4, ShapeColour, Grid.Line() + 1);
      Grid.Outline(1, 4, 15, 12, ShapeColour);
      return Grid.Plus(8, 8);
    case tiTry:
      return Grid.Triangle(4, 2, 4, 14, 14, 8, TryColour);
    case tiSameWidth:
    case tiSameHeight:
    case tiDistributeX:
    case tiDistributeY:
      return DrawSizeIcon(Icon, Grid);
    default:
      return DrawAlignIcon(Icon, Grid);
  }
}
