#include "win32_PictureButton.h"

#include <commctrl.h>

#include <memory>
#include <utility>

namespace {

// A picture with alpha is laid over the colour of the window beneath the button.
std::unique_ptr<std::vector<uint8_t>> MakeShown(const TBitmap& Pixels) {
  const COLORREF Face = GetSysColor(COLOR_BTNFACE);
  const uint32_t Background =
      static_cast<uint32_t>(GetRValue(Face)) << 16 | GetGValue(Face) << 8 | GetBValue(Face);
  return std::make_unique<std::vector<uint8_t>>(DevicePixels(Pixels, Background));
}

void DrawPixels(HDC Device, const RECT& Area, const std::vector<uint8_t>& Pixels) {
  const int Width = Area.right - Area.left;
  const int Height = Area.bottom - Area.top;
  BITMAPINFO Info = {};
  Info.bmiHeader.biSize = sizeof Info.bmiHeader;
  Info.bmiHeader.biWidth = Width;
  Info.bmiHeader.biHeight = -Height;  // top-down rows
  Info.bmiHeader.biPlanes = 1;
  Info.bmiHeader.biBitCount = 32;
  Info.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(Device, Area.left, Area.top, Width, Height, 0, 0, 0, Height, Pixels.data(),
                    &Info, DIB_RGB_COLORS);
}

}  // namespace

TWin32PictureButton::TWin32PictureButton(HWND Button, TButtonPictures Pictures)
    : Button(Button),
      HasHover(!Pictures.Hover.Pixels.empty()),
      HasPressed(!Pictures.Pressed.Pixels.empty()),
      Normal(MakeShown),
      Hover(MakeShown),
      Pressed(MakeShown) {
  Normal.SetPicture(std::move(Pictures.Normal));
  Hover.SetPicture(std::move(Pictures.Hover));
  Pressed.SetPicture(std::move(Pictures.Pressed));
  // The caption stays the window's text: it names the button for screen readers.
  const LONG_PTR Style = GetWindowLongPtrW(Button, GWL_STYLE) & ~BS_TYPEMASK;
  SetWindowLongPtrW(Button, GWL_STYLE, Style | BS_OWNERDRAW);
  SetWindowSubclass(Button, TrackPointer, 0, reinterpret_cast<DWORD_PTR>(this));
  InvalidateRect(Button, nullptr, FALSE);
}

TWin32PictureButton::~TWin32PictureButton() {
  if (IsWindow(Button)) RemoveWindowSubclass(Button, TrackPointer, 0);
}

// Pressed falls back to the hover picture, as the pointer is over a button pressed by
// it; hover to the picture itself.
void TWin32PictureButton::Draw(const DRAWITEMSTRUCT& Item) {
  TStretchedPicture<std::vector<uint8_t>>* Shown = &Normal;
  if (Hovered && HasHover) Shown = &Hover;
  if ((Item.itemState & ODS_SELECTED) && HasPressed) Shown = &Pressed;
  RECT Area = Item.rcItem;
  if (const auto* Pixels = Shown->At(Area.right - Area.left, Area.bottom - Area.top))
    DrawPixels(Item.hDC, Area, *Pixels);
  if ((Item.itemState & ODS_FOCUS) && !(Item.itemState & ODS_NOFOCUSRECT)) {
    InflateRect(&Area, -1, -1);
    DrawFocusRect(Item.hDC, &Area);
  }
}

void TWin32PictureButton::SetHovered(bool On) {
  if (Hovered == On) return;
  Hovered = On;
  InvalidateRect(Button, nullptr, FALSE);
}

// The first move over the button asks for WM_MOUSELEAVE, which ends the hover.
LRESULT CALLBACK TWin32PictureButton::TrackPointer(HWND Button, UINT Message, WPARAM WParam,
                                                   LPARAM LParam, UINT_PTR Id, DWORD_PTR Self) {
  auto* Pictures = reinterpret_cast<TWin32PictureButton*>(Self);
  if (Message == WM_MOUSEMOVE && !Pictures->Hovered) {
    TRACKMOUSEEVENT Track = {sizeof Track, TME_LEAVE, Button, 0};
    TrackMouseEvent(&Track);
    Pictures->SetHovered(true);
  } else if (Message == WM_MOUSELEAVE) {
    Pictures->SetHovered(false);
  } else if (Message == WM_NCDESTROY) {
    RemoveWindowSubclass(Button, TrackPointer, Id);
  }
  return DefSubclassProc(Button, Message, WParam, LParam);
}
