/*
 * Shows the menu picture in a scrollable, zoomable child window and draws each entry's outline,
 * its click area, the selection's handles, the guides and the rubber band over it. Mouse and key
 * messages reach Handle through Procedure, which finds the canvas from the window's user data.
 * Handle turns pixels into description units and passes them to the model. The zoom and the
 * display scale set PixelsPerUnit, which sizes the scaled pictures, the scroll ranges and every
 * conversion between units and pixels. Each paint draws into an off-screen frame and copies it to
 * the screen in one step.
 */
#include "win32_DesignCanvas.h"

#include <windowsx.h>

#include <algorithm>
#include <cmath>

#include "DisplayScale.h"
#include "UAutoScroll.h"
#include "UDescriptionRules.h"
#include "win32_WideText.h"

namespace {

// Used both to register the class and to create the window, so the two must match.
const wchar_t* const CanvasClassName = L"MenuDesignCanvas";

// In units of a 96-dpi display.
constexpr int CanvasMargin = 10;
constexpr int ScrollLine = 20;  // an arrow of a scrollbar, a third of a wheel's notch

// The only timer the canvas sets; WM_TIMER checks for this id.
constexpr UINT_PTR AutoScrollTimer = 1;

constexpr COLORREF CanvasBackground = RGB(222, 222, 222);
constexpr COLORREF OutlineColour = RGB(40, 110, 230);
constexpr COLORREF ErrorColour = RGB(230, 20, 20);
constexpr COLORREF SelectionColour = RGB(255, 140, 0);
constexpr COLORREF GuideColour = RGB(230, 0, 200);
constexpr COLORREF HatchColour = RGB(40, 110, 230);

bool RegisterCanvasClass() {
  // The function-local static registers the class once, on the first call, and keeps the result,
  // so a failed registration is not tried again.
  static const bool Registered = [] {
    WNDCLASSEXW Class = {};
    Class.cbSize = sizeof Class;
    // CS_DBLCLKS makes a quick second press arrive as WM_LBUTTONDBLCLK, which Handle treats as a
    // press.
    Class.style = CS_DBLCLKS;
    // DefWindowProcW serves only until the constructor swaps in Procedure, including the messages
    // sent while the window is created.
    Class.lpfnWndProc = DefWindowProcW;
    Class.hInstance = GetModuleHandleW(nullptr);
    Class.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    Class.lpszClassName = CanvasClassName;
    return RegisterClassExW(&Class) != 0;
  }();
  return Registered;
}

// A pen or brush selected into a device for as long as it lives.
class TSelected {
 public:
  // Selects Object at once and keeps what it replaced. Pass Owned false for stock objects, which
  // must not be deleted.
  TSelected(HDC Device, HGDIOBJ Object, bool Owned = true)
      : Device(Device), Object(Object), Owned(Owned), Previous(SelectObject(Device, Object)) {}
  ~TSelected() {
    // The previous object goes back before Object is deleted, because a GDI object still selected
    // into a device should not be deleted.
    SelectObject(Device, Previous);
    if (Owned) DeleteObject(Object);
  }
  TSelected(const TSelected&) = delete;
  TSelected& operator=(const TSelected&) = delete;

 private:
  HDC Device;
  HGDIOBJ Object;
  bool Owned;
  HGDIOBJ Previous;
};

void FrameRect(HDC Device, const RECT& Rect, COLORREF Colour, int Width, int Style = PS_SOLID) {
  TSelected Pen(Device, CreatePen(Style, Width, Colour));
  // The null brush makes Rectangle draw only the outline and leave the inside as it is.
  TSelected Brush(Device, GetStockObject(NULL_BRUSH), false);
  Rectangle(Device, Rect.left, Rect.top, Rect.right, Rect.bottom);
}

void Fill(HDC Device, const RECT& Rect, COLORREF Colour) {
  const HBRUSH Brush = CreateSolidBrush(Colour);
  FillRect(Device, &Rect, Brush);
  DeleteObject(Brush);
}

}  // namespace

TWin32DesignCanvas::TWin32DesignCanvas(HWND Parent, TDesignModel& Model) : Model(Model) {
  RegisterCanvasClass();
  // Starts 1 by 1 pixel, and the parent is left to size it; each WM_SIZE then refits the zoom and
  // the scrollbars.
  Window = CreateWindowExW(0, CanvasClassName, L"",
                           WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_HSCROLL | WS_VSCROLL, 0, 0, 1, 1,
                           Parent, nullptr, GetModuleHandleW(nullptr), nullptr);
  // The pointer is stored before the procedure is swapped, so Procedure finds the canvas from the
  // first message it gets.
  SetWindowLongPtrW(Window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(Window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Procedure));
}

TWin32DesignCanvas::~TWin32DesignCanvas() {
  // Free also empties each TDib, so the scaled pictures are deleted once.
  Free(MenuDib);
  Free(BareDib);
  if (Frame) DeleteObject(Frame);
  if (Hatch) DeleteObject(Hatch);
}

LRESULT CALLBACK TWin32DesignCanvas::Procedure(HWND Window, UINT Message, WPARAM WParam,
                                               LPARAM LParam) {
  auto* Canvas = reinterpret_cast<TWin32DesignCanvas*>(GetWindowLongPtrW(Window, GWLP_USERDATA));
  // Messages that arrive while the user data is still empty go to the default handling.
  if (!Canvas) return DefWindowProcW(Window, Message, WParam, LParam);
  return Canvas->Handle(Message, WParam, LParam);
}

LRESULT TWin32DesignCanvas::Handle(UINT Message, WPARAM WParam, LPARAM LParam) {
  switch (Message) {
    case WM_PAINT: {
      PAINTSTRUCT Paint_ = {};
      const HDC Device = BeginPaint(Window, &Paint_);
      RECT Client = {};
      GetClientRect(Window, &Client);
      Paint(Device, Client);
      EndPaint(Window, &Paint_);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;  // painted whole, off screen first
    case WM_SIZE:
      // A zoom of 0 means fit, so a new size needs the pictures scaled again; SetZoom also sets
      // the scrollbars, and the next line sets them again.
      if (ZoomChosen == 0) SetZoom(0);
      ShowScrollBars();
      return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
      ScrollBy(Message == WM_HSCROLL ? SB_HORZ : SB_VERT, WParam);
      return 0;
    case WM_MOUSEWHEEL:  // across with Shift, as in most programs
      Wheel(GET_KEYSTATE_WPARAM(WParam) & MK_SHIFT ? SB_HORZ : SB_VERT,
            GET_WHEEL_DELTA_WPARAM(WParam));
      return 0;
    case WM_MOUSEHWHEEL:  // a tilted wheel or a touchpad: right is positive
      Wheel(SB_HORZ, -GET_WHEEL_DELTA_WPARAM(WParam));
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      Press(LParam, WParam);
      return 0;
    case WM_MOUSEMOVE:
      Drag(LParam);
      return 0;
    case WM_LBUTTONUP:
      Release();
      return 0;
    case WM_TIMER:
      if (WParam == AutoScrollTimer) AutoScroll();
      return 0;
    case WM_CAPTURECHANGED:
      // Losing the capture, for example to another window, ends a drag as a release would.
      if (Model.Dragging() != dmNone) Release();
      return 0;
    case WM_GETDLGCODE:
      // Asks a dialog manager to leave arrows, Tab and characters to the canvas, so Key receives
      // them.
      return DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTCHARS;
    case WM_KEYDOWN:
      if (Key(WParam)) return 0;
      break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      // Nothing on the canvas shows the focus, so there is nothing to repaint.
      return 0;
  }
  return DefWindowProcW(Window, Message, WParam, LParam);
}

void TWin32DesignCanvas::SetDisplayScale(double Scale) {
  DisplayScale = Scale;
  SetZoom(ZoomChosen);
}

int TWin32DesignCanvas::Margin() const {
  return ScaledLength(DisplayScale, CanvasMargin);
}

// The zoom chosen, or the largest at which the menu fits the canvas.
double TWin32DesignCanvas::PixelsPerUnit() const {
  if (ZoomChosen) return ZoomChosen * DisplayScale;
  RECT Client = {};
  GetClientRect(Window, &Client);
  // With a 820 by 620 canvas, a margin of 10 and a menu of 400 by 400 units, Fit is min(800/400,
  // 600/400) = 1.5 pixels a unit.
  const double Fit = std::min(static_cast<double>(Client.right - 2 * Margin()) / ClientWidth,
                              static_cast<double>(Client.bottom - 2 * Margin()) / ClientHeight);
  // The floor of 0.25 keeps a canvas smaller than its margins from giving a zero or negative
  // scale.
  return std::max(0.25, Fit);
}

void TWin32DesignCanvas::SetZoom(double Zoom) {
  ZoomChosen = Zoom;
  ScalePictures();
  ShowScrollBars();
  Redraw();
}

// The menu with its margins, in pixels.
SIZE TWin32DesignCanvas::ContentSize() const {
  return {static_cast<LONG>(std::lround(ClientWidth * PixelsPerUnit())) + 2 * Margin(),
          static_cast<LONG>(std::lround(ClientHeight * PixelsPerUnit())) + 2 * Margin()};
}

// Each scrollbar shows while the menu is larger than the canvas across or down. The room
// is the canvas's whole size, less what the other bar takes when that one shows: the
// client area alone would keep bars shown once they narrowed it.
void TWin32DesignCanvas::ShowScrollBars() {
  // Showing or hiding a bar resizes the client area, which sends WM_SIZE and calls this again; the
  // flag ends that nested call at once.
  if (SettingScrollBars) return;
  SettingScrollBars = true;
  RECT Outer = {};
  GetWindowRect(Window, &Outer);
  const SIZE Content = ContentSize();
  const LONG Width = Outer.right - Outer.left, Height = Outer.bottom - Outer.top;
  const int BarWidth = GetSystemMetrics(SM_CXVSCROLL), BarHeight = GetSystemMetrics(SM_CYHSCROLL);
  bool Across = Content.cx > Width, Down = Content.cy > Height;
  // With a 500 by 400 window, content of 490 by 420 and bars 17 wide: Down is true at once, then
  // Across becomes true because 490 > 500 − 17.
  Down = Content.cy > Height - (Across ? BarHeight : 0);
  Across = Content.cx > Width - (Down ? BarWidth : 0);
  SCROLLINFO Info = {};
  Info.cbSize = sizeof Info;
  Info.fMask = SIF_RANGE | SIF_PAGE;
  // The range runs 0 to size − 1 with a page as large as the room, so Windows hides a bar whose
  // page covers its whole range.
  Info.nMax = Content.cx - 1;
  Info.nPage = static_cast<UINT>(std::max<LONG>(0, Width - (Down ? BarWidth : 0)));
  SetScrollInfo(Window, SB_HORZ, &Info, TRUE);
  Info.nMax = Content.cy - 1;
  Info.nPage = static_cast<UINT>(std::max<LONG>(0, Height - (Across ? BarHeight : 0)));
  SetScrollInfo(Window, SB_VERT, &Info, TRUE);
  SettingScrollBars = false;
  // Called after the flag is cleared, so the position is clamped again to the new sizes and the
  // bars show it.
  ScrollTo(Scrolled.x, Scrolled.y);
}

// Kept within the menu: a canvas larger than the menu shows it from its corner.
void TWin32DesignCanvas::ScrollTo(int X, int Y) {
  RECT Client = {};
  GetClientRect(Window, &Client);
  const SIZE Content = ContentSize();
  const POINT Before = Scrolled;
  // The upper bound is the content less the visible size, and never below 0, so content smaller
  // than the canvas stays at 0.
  Scrolled.x = std::clamp<LONG>(X, 0, std::max<LONG>(0, Content.cx - Client.right));
  Scrolled.y = std::clamp<LONG>(Y, 0, std::max<LONG>(0, Content.cy - Client.bottom));
  SetScrollPos(Window, SB_HORZ, Scrolled.x, TRUE);
  SetScrollPos(Window, SB_VERT, Scrolled.y, TRUE);
  // Repaints only when the position really changed, so repeated clamped requests at an end cost
  // nothing.
  if (Scrolled.x != Before.x || Scrolled.y != Before.y) Redraw();
}

void TWin32DesignCanvas::ScrollBy(int Bar, WPARAM Request) {
  RECT Client = {};
  GetClientRect(Window, &Client);
  const LONG Now = Bar == SB_HORZ ? Scrolled.x : Scrolled.y;
  const LONG Page = Bar == SB_HORZ ? Client.right : Client.bottom;
  const int Line = ScaledLength(DisplayScale, ScrollLine);
  SCROLLINFO Info = {};
  Info.cbSize = sizeof Info;
  Info.fMask = SIF_TRACKPOS;
  GetScrollInfo(Window, Bar, &Info);
  LONG To = Now;
  // SB_LINELEFT and SB_LINERIGHT have the same values as SB_LINEUP and SB_LINEDOWN, so these cases
  // serve both bars.
  switch (LOWORD(Request)) {
    case SB_LINEUP:
      To = Now - Line;
      break;
    case SB_LINEDOWN:
      To = Now + Line;
      break;
    case SB_PAGEUP:
      To = Now - Page;
      break;
    case SB_PAGEDOWN:
      To = Now + Page;
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      // nTrackPos holds the full position, unlike the 16-bit one in the message's high word.
      To = Info.nTrackPos;
      break;
    case SB_TOP:
      To = 0;
      break;
    case SB_BOTTOM:
      To = ContentSize().cx + ContentSize().cy;  // clamped to the end
      break;
    default:
      // Other requests, such as SB_ENDSCROLL, leave the position as it is.
      return;
  }
  Bar == SB_HORZ ? ScrollTo(To, Scrolled.y) : ScrollTo(Scrolled.x, To);
}

// Three lines a notch, the system's default; a finer wheel moves in proportion.
void TWin32DesignCanvas::Wheel(int Bar, int Delta) {
  // A notch of 120 upward at scale 1 gives −120 × 3 × 20 / 120 = −60 pixels. The integer division
  // truncates, so a very small delta moves nothing.
  const int Step = -Delta * 3 * ScaledLength(DisplayScale, ScrollLine) / WHEEL_DELTA;
  Bar == SB_HORZ ? ScrollTo(Scrolled.x + Step, Scrolled.y)
                 : ScrollTo(Scrolled.x, Scrolled.y + Step);
}

void TWin32DesignCanvas::SetPictures(const TMenuPictures& Pictures) {
  MenuSource = Pictures.Menu;
  BareSource = Pictures.Bare;
  // Built is the document these pictures were drawn from; DrawMovedControls compares it with the
  // current one.
  Built = Pictures.Built;
  ScalePictures();
  Redraw();
}

void TWin32DesignCanvas::SetBare(const TBitmap& Bare) {
  BareSource = Bare;
  // Only rescales; the new background shows at the next paint.
  ScalePictures();
}

void TWin32DesignCanvas::SetErrorEntries(std::set<std::size_t> Entries) {
  ErrorEntries = std::move(Entries);
  Redraw();
}

void TWin32DesignCanvas::Redraw() {
  InvalidateRect(Window, nullptr, FALSE);
}

// The pictures are stretched once per picture and zoom, so that a frame only copies;
// a menu drawn at the canvas's own scale is shown as drawn.
void TWin32DesignCanvas::ScalePictures() {
  const int Width = static_cast<int>(std::lround(ClientWidth * PixelsPerUnit()));
  const int Height = static_cast<int>(std::lround(ClientHeight * PixelsPerUnit()));
  const auto Scaled = [&](const TBitmap& Source) {
    // An empty source is returned unchanged and DibOf turns it into an empty TDib; a source
    // already at the target size is used without stretching.
    if (Source.Width <= 0 || (Source.Width == Width && Source.Height == Height)) return Source;
    return StretchBitmap(Source, Width, Height);
  };
  Free(MenuDib);
  Free(BareDib);
  MenuDib = DibOf(Scaled(MenuSource));
  BareDib = DibOf(Scaled(BareSource));
}

TWin32DesignCanvas::TDib TWin32DesignCanvas::DibOf(const TBitmap& Picture) {
  if (Picture.Width <= 0 || Picture.Height <= 0) return {};
  BITMAPINFO Info = {};
  Info.bmiHeader.biSize = sizeof Info.bmiHeader;
  Info.bmiHeader.biWidth = Picture.Width;
  // A negative height makes the first row the top one, matching the order of the source's rows.
  Info.bmiHeader.biHeight = -Picture.Height;  // top-down rows
  Info.bmiHeader.biPlanes = 1;
  Info.bmiHeader.biBitCount = 32;
  Info.bmiHeader.biCompression = BI_RGB;
  void* Bits = nullptr;
  const HBITMAP Bitmap = CreateDIBSection(nullptr, &Info, DIB_RGB_COLORS, &Bits, nullptr, 0);
  if (!Bitmap) return {};
  auto* Pixels = static_cast<uint8_t*>(Bits);
  const int Depth = Picture.Depth;
  for (std::size_t Index = 0; Index < static_cast<std::size_t>(Picture.Width) * Picture.Height;
       ++Index) {
    const uint8_t* From = Picture.Pixels.data() + Index * Depth;
    // Source bytes are taken as red, green and blue and stored as blue, green, red and opaque
    // alpha; a depth below 3 copies its first byte into all three, which gives grey.
    Pixels[Index * 4] = From[Depth >= 3 ? 2 : 0];
    Pixels[Index * 4 + 1] = From[Depth >= 3 ? 1 : 0];
    Pixels[Index * 4 + 2] = From[0];
    Pixels[Index * 4 + 3] = 255;
  }
  return {Bitmap, Picture.Width, Picture.Height};
}

void TWin32DesignCanvas::Free(TDib& Dib) {
  if (Dib.Bitmap) DeleteObject(Dib.Bitmap);
  Dib = {};
}

// Where the menu's top left corner is on the canvas, scrolled.
POINT TWin32DesignCanvas::Origin() const {
  // A larger scroll moves the menu left and up, so its corner can sit at a negative pixel.
  return {Margin() - Scrolled.x, Margin() - Scrolled.y};
}

TDesignPoint TWin32DesignCanvas::DesignPoint(LPARAM LParam) const {
  return DesignPointAt({GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam)});
}

TDesignPoint TWin32DesignCanvas::DesignPointAt(POINT Pixel) const {
  const double Unit = PixelsPerUnit();
  // Floor, not truncation, keeps pixels left of or above the origin negative: −1 pixel at 2 pixels
  // a unit is floor(−0.5) = −1, not 0.
  return {static_cast<int>(std::floor((Pixel.x - Origin().x) / Unit)),
          static_cast<int>(std::floor((Pixel.y - Origin().y) / Unit))};
}

int TWin32DesignCanvas::ToPixelX(int X) const {
  return Origin().x + static_cast<int>(std::lround(X * PixelsPerUnit()));
}

int TWin32DesignCanvas::ToPixelY(int Y) const {
  return Origin().y + static_cast<int>(std::lround(Y * PixelsPerUnit()));
}

RECT TWin32DesignCanvas::PixelRect(const TDesignRect& Rect) const {
  // Each side is kept at least one pixel, so at a small zoom a narrow entry that rounds to zero
  // width still shows.
  return {ToPixelX(Rect.Left), ToPixelY(Rect.Top),
          std::max(ToPixelX(Rect.Left) + 1, ToPixelX(Rect.Right())),
          std::max(ToPixelY(Rect.Top) + 1, ToPixelY(Rect.Bottom()))};
}

// Drawn off screen, then copied at once: a drag repaints many times a second.
void TWin32DesignCanvas::Paint(HDC Screen, const RECT& Client) {
  // The frame bitmap is made again only when the client size changes.
  if (!Frame || FrameSize.cx != Client.right || FrameSize.cy != Client.bottom) {
    if (Frame) DeleteObject(Frame);
    Frame = CreateCompatibleBitmap(Screen, Client.right, Client.bottom);
    FrameSize = {Client.right, Client.bottom};
  }
  const HDC Device = CreateCompatibleDC(Screen);
  // The previous bitmap is put back before the device is deleted, which leaves Frame free to be
  // selected again at the next paint.
  const HGDIOBJ Previous = SelectObject(Device, Frame);
  // Later steps draw over earlier ones: background, menu, entries, guides, then the rubber band on
  // top.
  Fill(Device, Client, CanvasBackground);
  DrawMenu(Device);
  for (std::size_t Index = 0; Index < Model.Document().Entries.size(); ++Index)
    DrawEntry(Device, Index);
  DrawGuides(Device);
  DrawRubberBand(Device);
  BitBlt(Screen, 0, 0, Client.right, Client.bottom, Device, 0, 0, SRCCOPY);
  SelectObject(Device, Previous);
  DeleteDC(Device);
}

// While controls are dragged the menu is not rebuilt: the last picture is drawn, and
// each moved control's pixels are taken from their old place to their new one.
void TWin32DesignCanvas::DrawMenu(HDC Device) {
  // The whole menu, from its corner at 0, 0 to its full size in units.
  const RECT Place = PixelRect({0, 0, ClientWidth, ClientHeight});
  // An empty picture means the menu could not be built; a grey box with a message stands in its
  // place.
  if (!MenuDib.Bitmap) {
    Fill(Device, Place, RGB(80, 80, 80));
    SetTextColor(Device, RGB(255, 255, 255));
    SetBkMode(Device, TRANSPARENT);
    RECT Text = Place;
    DrawTextW(Device, L"The menu cannot be drawn: see the findings", -1, &Text,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    return;
  }
  const HDC Source = CreateCompatibleDC(Device);
  const HGDIOBJ Previous = SelectObject(Source, MenuDib.Bitmap);
  BitBlt(Device, Place.left, Place.top, MenuDib.Width, MenuDib.Height, Source, 0, 0, SRCCOPY);
  SelectObject(Source, Previous);
  DeleteDC(Source);
  if (Model.Dragging() == dmMove || Model.Dragging() == dmResize) DrawMovedControls(Device);
}

void TWin32DesignCanvas::DrawMovedControls(HDC Device) {
  const auto& Entries = Model.Document().Entries;
  const auto Moved = [&](std::size_t Index) {
    // Moved only for an entry present in both documents whose rectangle differs from where it was
    // built.
    return Index < Built.Entries.size() && Index < Entries.size() &&
           !(EntryRect(Built.Entries[Index]) == EntryRect(Entries[Index]));
  };
  // Every old place is covered with background first, so that no control's copy in the second pass
  // is overwritten by another control's background.
  for (std::size_t Index : Model.Selection().Items()) {
    if (!Moved(Index) || !BareDib.Bitmap) continue;
    const TDesignRect Old = EntryRect(Built.Entries[Index]);
    DrawPart(Device, BareDib, Old, Old.Left, Old.Top);
  }
  for (std::size_t Index : Model.Selection().Items()) {
    if (!Moved(Index)) continue;
    const TDesignRect Old = EntryRect(Built.Entries[Index]);
    const TDesignRect New = EntryRect(Entries[Index]);
    // Only a control whose size is unchanged is copied; a resized one shows just the outline
    // DrawEntry gives it.
    if (Old.Width == New.Width && Old.Height == New.Height)
      DrawPart(Device, MenuDib, Old, New.Left, New.Top);
  }
}

void TWin32DesignCanvas::DrawPart(HDC Device, const TDib& Dib, const TDesignRect& From, int ToLeft,
                                  int ToTop) {
  const RECT Old = PixelRect(From);
  const HDC Source = CreateCompatibleDC(Device);
  const HGDIOBJ Previous = SelectObject(Source, Dib.Bitmap);
  BitBlt(Device, ToPixelX(ToLeft), ToPixelY(ToTop), Old.right - Old.left, Old.bottom - Old.top,
         Source, Old.left - Origin().x, Old.top - Origin().y, SRCCOPY);
  SelectObject(Source, Previous);
  DeleteDC(Source);
}

void TWin32DesignCanvas::DrawEntry(HDC Device, std::size_t Index) {
  const TButtonInfo& Entry = Model.Document().Entries[Index];
  const TDesignRect Rect = EntryRect(Entry);
  const RECT Place = PixelRect(Rect);
  if (IsClickArea(Entry)) DrawClickArea(Device, Entry, Place);
  const bool Selected = Model.Selection().Contains(Index);
  const bool Error = ErrorEntries.count(Index) != 0;
  // The line grows with the zoom: at 3 pixels a unit a selected or failing entry is framed 6
  // pixels wide.
  const int Thin = std::max(1, static_cast<int>(std::lround(PixelsPerUnit())));
  FrameRect(Device, Place,
            Error      ? ErrorColour
            : Selected ? SelectionColour
                       : OutlineColour,
            (Error || Selected ? 2 : 1) * Thin);
  if (Selected) DrawHandles(Device, Rect);
}

// Hatched, with what the area runs written in its corner.
void TWin32DesignCanvas::DrawClickArea(HDC Device, const TButtonInfo& Entry, const RECT& Place) {
  const int Saved = SaveDC(Device);
  // The clip keeps the hatch and a long label inside the area; RestoreDC removes it and the text
  // settings together.
  IntersectClipRect(Device, Place.left, Place.top, Place.right, Place.bottom);
  SetBkMode(Device, TRANSPARENT);
  // The brush is made on first use, kept for later paints and deleted in the destructor.
  if (!Hatch) Hatch = CreateHatchBrush(HS_BDIAGONAL, HatchColour);
  FillRect(Device, &Place, Hatch);
  const std::wstring Label = Utf8ToWide(Entry.Target.empty() ? "click area" : Entry.Target);
  SIZE Size = {};
  GetTextExtentPoint32W(Device, Label.c_str(), static_cast<int>(Label.size()), &Size);
  // The white box starts 2 pixels in and ends 3 pixels past the text, which starts 5 pixels in.
  const RECT Back = {Place.left + 2, Place.top + 2, Place.left + 8 + Size.cx,
                     Place.top + 4 + Size.cy};
  Fill(Device, Back, RGB(255, 255, 255));
  SetTextColor(Device, HatchColour);
  TextOutW(Device, Place.left + 5, Place.top + 3, Label.c_str(), static_cast<int>(Label.size()));
  RestoreDC(Device, Saved);
}

// Drawn as large as the place where a press grips them, which is in description units.
void TWin32DesignCanvas::DrawHandles(HDC Device, const TDesignRect& Rect) {
  // Never smaller than HandleSize pixels, so handles stay grippable-looking below zoom 1; at zoom
  // 2 they are twice HandleSize.
  const int Size =
      std::max(HandleSize, static_cast<int>(std::lround(HandleSize * PixelsPerUnit())));
  for (THandle Handle : AllHandles) {
    const TDesignPoint Point = HandlePoint(Rect, Handle);
    // Centred on the handle's point.
    const int X = ToPixelX(Point.X) - Size / 2, Y = ToPixelY(Point.Y) - Size / 2;
    const RECT Box = {X, Y, X + Size, Y + Size};
    Fill(Device, Box, RGB(255, 255, 255));
    FrameRect(Device, Box, SelectionColour, 1);
  }
}

void TWin32DesignCanvas::DrawGuides(HDC Device) {
  TSelected Pen(Device, CreatePen(PS_DASH, 1, GuideColour));
  // A transparent background leaves the gaps of the dashes showing what is beneath.
  SetBkMode(Device, TRANSPARENT);
  for (const TGuide& Guide : Model.Guides()) {
    if (Guide.Vertical) {
      MoveToEx(Device, ToPixelX(Guide.Position), ToPixelY(Guide.From), nullptr);
      LineTo(Device, ToPixelX(Guide.Position), ToPixelY(Guide.To));
    } else {
      MoveToEx(Device, ToPixelX(Guide.From), ToPixelY(Guide.Position), nullptr);
      LineTo(Device, ToPixelX(Guide.To), ToPixelY(Guide.Position));
    }
  }
}

void TWin32DesignCanvas::DrawRubberBand(HDC Device) {
  const auto Band = Model.RubberBand();
  if (!Band) return;
  SetBkMode(Device, TRANSPARENT);
  RECT Place = PixelRect(*Band);
  // Rectangle stops short of its right and bottom coordinates, so this puts the band's right and
  // bottom lines on the pixels of Right() and Bottom().
  ++Place.right, ++Place.bottom;
  FrameRect(Device, Place, SelectionColour, 1, PS_DOT);
}

void TWin32DesignCanvas::Press(LPARAM LParam, WPARAM Keys) {
  // The focus lets the arrow keys reach Key; the capture keeps moves and the release coming while
  // the pointer is outside the canvas.
  SetFocus(Window);
  SetCapture(Window);
  // Shift or Ctrl makes the press add to the selection rather than replace it.
  Model.PressAt(DesignPoint(LParam), (Keys & (MK_SHIFT | MK_CONTROL)) != 0);
  if (OnEdited) OnEdited();
  Redraw();
}

// Snapping is off while Alt is held.
void TWin32DesignCanvas::Drag(LPARAM LParam) {
  const TDesignPoint Point = DesignPoint(LParam);
  // Told on every move, with or without a drag.
  if (OnPointer) OnPointer(Point.X, Point.Y);
  if (GetCapture() != Window || Model.Dragging() == dmNone) return;
  // GetKeyState is negative while a key is down, so this passes true when Alt is up and snapping
  // applies.
  Model.DragTo(Point, GetKeyState(VK_MENU) >= 0);
  if (OnDragged) OnDragged();
  Redraw();
  DragPointer = {GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam)};
  RECT Client = {};
  GetClientRect(Window, &Client);
  if (!PtInRect(&Client, DragPointer))
    SetTimer(Window, AutoScrollTimer, AutoScrollMilliseconds, nullptr);
}

// While a drag holds the pointer past the canvas's edge, the menu scrolls along under it
// and the drag goes on to the part brought into view.
void TWin32DesignCanvas::AutoScroll() {
  RECT Client = {};
  GetClientRect(Window, &Client);
  const int Fastest = std::max(1, static_cast<int>(std::lround(AutoScrollUnits * PixelsPerUnit())));
  const int Across = AutoScrollStep(DragPointer.x, Client.right, Fastest);
  const int Down = AutoScrollStep(DragPointer.y, Client.bottom, Fastest);
  // The timer stops itself once the drag is over, the capture is lost or the pointer is back
  // inside.
  if (GetCapture() != Window || Model.Dragging() == dmNone || (Across == 0 && Down == 0)) {
    KillTimer(Window, AutoScrollTimer);
    return;
  }
  const POINT Before = Scrolled;
  ScrollTo(Scrolled.x + Across, Scrolled.y + Down);
  // At the end of the content nothing scrolled, so the drag is left where it already is.
  if (Scrolled.x == Before.x && Scrolled.y == Before.y) return;
  // The same pixel now lies over a different part of the menu, so the drag follows the scroll.
  Model.DragTo(DesignPointAt(DragPointer), GetKeyState(VK_MENU) >= 0);
  if (OnDragged) OnDragged();
}

void TWin32DesignCanvas::Release() {
  // Stopped even without a drag, in case the timer outlived one.
  KillTimer(Window, AutoScrollTimer);
  if (Model.Dragging() == dmNone) return;
  // The drag is ended before the capture is released, because ReleaseCapture sends
  // WM_CAPTURECHANGED, which calls this again; that nested call finds no drag and returns.
  Model.EndDrag();
  if (GetCapture() == Window) ReleaseCapture();
  if (OnEdited) OnEdited();
  Redraw();
}

// The keys that act on the selection while the canvas has the focus; the others are
// the menu bar's shortcuts.
bool TWin32DesignCanvas::Key(WPARAM Key) {
  // Shift picks the larger step for the arrows; for Tab it reverses the order.
  const int Step = GetKeyState(VK_SHIFT) < 0 ? LargeNudgeStep : NudgeStep;
  switch (Key) {
    case VK_LEFT:
      Model.MoveSelection(-Step, 0);
      break;
    case VK_RIGHT:
      Model.MoveSelection(Step, 0);
      break;
    case VK_UP:
      Model.MoveSelection(0, -Step);
      break;
    case VK_DOWN:
      Model.MoveSelection(0, Step);
      break;
    case VK_BACK:
      Model.DeleteSelection();
      break;
    case VK_TAB:
      GetKeyState(VK_SHIFT) < 0 ? Model.SelectPrevious() : Model.SelectNext();
      break;
    default:
      // Unhandled keys go to the default handling, which reaches the menu bar's shortcuts.
      return false;
  }
  if (OnEdited) OnEdited();
  Redraw();
  return true;
}
