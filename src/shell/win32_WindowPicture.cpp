// The window drawn into a device-independent bitmap through the print messages, which
// need no display: under Wine's null driver, and on Windows for a window never shown.
#include <vector>

#include "WindowPicture.h"
#include "win32_Widgets.h"

namespace {

// A 32-bit top-down canvas of Width x Height, selected into a memory device context.
class TCanvas {
 public:
  TCanvas(int Width, int Height) : Device(CreateCompatibleDC(nullptr)) {
    BITMAPINFO Info = {};
    Info.bmiHeader.biSize = sizeof Info.bmiHeader;
    Info.bmiHeader.biWidth = Width;
    Info.bmiHeader.biHeight = -Height;
    Info.bmiHeader.biPlanes = 1;
    Info.bmiHeader.biBitCount = 32;
    Info.bmiHeader.biCompression = BI_RGB;
    Bitmap = CreateDIBSection(Device, &Info, DIB_RGB_COLORS, &Bits, nullptr, 0);
    if (Device && Bitmap) Previous = SelectObject(Device, Bitmap);
  }
  ~TCanvas() {
    if (Previous) SelectObject(Device, Previous);
    if (Bitmap) DeleteObject(Bitmap);
    if (Device) DeleteDC(Device);
  }
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  bool Made() const { return Previous != nullptr && Bits != nullptr; }
  HDC Device = nullptr;
  HBITMAP Bitmap = nullptr;
  void* Bits = nullptr;

 private:
  HGDIOBJ Previous = nullptr;
};

// Window's own background and client area, drawn onto Device at its origin. The
// system's controls take their client area for the device's, so each is drawn on a
// canvas of its own.
void PrintClient(HWND Window, HDC Device) {
  SendMessageA(Window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(Device), 0);
  SendMessageA(Window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(Device), PRF_CLIENT);
}

// Child drawn over what lies beneath it on Canvas, at its place in the form: a
// control that paints only part of itself (a click area paints nothing) leaves the
// rest as it was.
bool PrintChild(HWND Form, HWND Child, HDC Canvas) {
  RECT Place = {};
  GetWindowRect(Child, &Place);
  MapWindowPoints(HWND_DESKTOP, Form, reinterpret_cast<POINT*>(&Place), 2);
  const int Width = Place.right - Place.left, Height = Place.bottom - Place.top;
  if (Width <= 0 || Height <= 0) return true;
  TCanvas Piece(Width, Height);
  if (!Piece.Made()) return false;
  BitBlt(Piece.Device, 0, 0, Width, Height, Canvas, Place.left, Place.top, SRCCOPY);
  PrintClient(Child, Piece.Device);
  return BitBlt(Canvas, Place.left, Place.top, Width, Height, Piece.Device, 0, 0, SRCCOPY);
}

// Its own style, not IsWindowVisible: a form drawn before it is shown has hidden children.
std::vector<HWND> VisibleChildrenBottomFirst(HWND Parent) {
  std::vector<HWND> Children;
  for (HWND Child = GetWindow(Parent, GW_CHILD); Child; Child = GetWindow(Child, GW_HWNDNEXT))
    if (GetWindowLongPtrA(Child, GWL_STYLE) & WS_VISIBLE) Children.insert(Children.begin(), Child);
  return Children;
}

}  // namespace

// The form first, then its controls from the bottom of the z-order up, as the screen
// shows them. Each is asked one by one: Wine's default handling of WM_PRINT leaves the
// children out.
bool DrawWindowPicture(TWindow& Window, TBitmap& Picture) {
  const HWND Form = Win32Handle(Window);
  RECT Client = {};
  if (!GetClientRect(Form, &Client) || Client.right <= 0 || Client.bottom <= 0) return false;
  TCanvas Canvas(Client.right, Client.bottom);
  if (!Canvas.Made()) return false;
  PrintClient(Form, Canvas.Device);
  for (HWND Child : VisibleChildrenBottomFirst(Form))
    if (!PrintChild(Form, Child, Canvas.Device)) return false;
  GdiFlush();

  Picture.Width = Client.right;
  Picture.Height = Client.bottom;
  Picture.Depth = 3;
  Picture.Pixels.clear();
  Picture.Pixels.reserve(static_cast<std::size_t>(Picture.Width) * Picture.Height * 3);
  const auto* Pixels = static_cast<const uint8_t*>(Canvas.Bits);
  for (int Index = 0; Index < Picture.Width * Picture.Height; ++Index)
    Picture.Pixels.insert(Picture.Pixels.end(),
                          {Pixels[Index * 4 + 2], Pixels[Index * 4 + 1], Pixels[Index * 4]});
  return true;
}
