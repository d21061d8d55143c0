#include "win32_PictureButton.h"

#include <memory>
#include <utility>
#include <vector>

namespace {

// The stretched picture is kept as it is: its alpha is laid over what lies beneath the
// button at each drawing.
std::unique_ptr<TBitmap> MakeShown(const TBitmap& Pixels) {
  return std::make_unique<TBitmap>(Pixels);
}

// What lies beneath Button (the background picture, click areas) drawn into Device,
// whose origin is the button's, so that a picture's transparent parts show it. The
// window's colour shows where nothing lies.
void DrawBeneath(HWND Button, HDC Device, const RECT& Area) {
  FillRect(Device, &Area, GetSysColorBrush(COLOR_BTNFACE));
  RECT Place = {};
  GetWindowRect(Button, &Place);
  std::vector<HWND> Beneath;
  for (HWND Below = GetWindow(Button, GW_HWNDNEXT); Below; Below = GetWindow(Below, GW_HWNDNEXT))
    if (IsWindowVisible(Below)) Beneath.insert(Beneath.begin(), Below);
  // Each draws within its own rectangle only: a themed system button paints its
  // parent's background around itself, which would cover all.
  for (HWND Below : Beneath) {
    RECT Other = {};
    RECT Common = {};
    GetWindowRect(Below, &Other);
    if (!IntersectRect(&Common, &Other, &Place)) continue;
    OffsetRect(&Other, -Place.left, -Place.top);
    const int Saved = SaveDC(Device);
    IntersectClipRect(Device, Other.left, Other.top, Other.right, Other.bottom);
    SetViewportOrgEx(Device, Other.left, Other.top, nullptr);
    SendMessageW(Below, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(Device), PRF_CLIENT);
    RestoreDC(Device, Saved);
  }
}

// Picture laid over Canvas: rows of 32-bit blue, green, red, unused, of its size.
void LayOver(const TBitmap& Picture, uint8_t* Canvas) {
  const std::size_t Count = static_cast<std::size_t>(Picture.Width) * Picture.Height;
  for (std::size_t Index = 0; Index < Count; ++Index) {
    const uint8_t* From = &Picture.Pixels[Index * Picture.Depth];
    const int Alpha = Picture.Depth == 4 ? From[3] : 255;
    uint8_t* To = &Canvas[Index * 4];
    for (int Channel = 0; Channel < 3; ++Channel)
      To[2 - Channel] = static_cast<uint8_t>(
          (From[Channel] * Alpha + To[2 - Channel] * (255 - Alpha) + 127) / 255);
  }
}

// Picture over what lies beneath Button, composed off the screen so that it never
// flickers.
void DrawPicture(HWND Button, HDC Device, const RECT& Area, const TBitmap& Picture) {
  BITMAPINFO Info = {};
  Info.bmiHeader.biSize = sizeof Info.bmiHeader;
  Info.bmiHeader.biWidth = Picture.Width;
  Info.bmiHeader.biHeight = -Picture.Height;  // top-down rows
  Info.bmiHeader.biPlanes = 1;
  Info.bmiHeader.biBitCount = 32;
  Info.bmiHeader.biCompression = BI_RGB;
  void* Bits = nullptr;
  const HDC Memory = CreateCompatibleDC(Device);
  const HBITMAP Canvas = CreateDIBSection(Memory, &Info, DIB_RGB_COLORS, &Bits, nullptr, 0);
  if (Memory && Canvas) {
    const HGDIOBJ Old = SelectObject(Memory, Canvas);
    const RECT Whole = {0, 0, Picture.Width, Picture.Height};
    if (Picture.Depth == 4) DrawBeneath(Button, Memory, Whole);
    GdiFlush();
    LayOver(Picture, static_cast<uint8_t*>(Bits));
    BitBlt(Device, Area.left, Area.top, Picture.Width, Picture.Height, Memory, 0, 0, SRCCOPY);
    SelectObject(Memory, Old);
  }
  if (Canvas) DeleteObject(Canvas);
  if (Memory) DeleteDC(Memory);
}

}  // namespace

TWin32PictureButton::TWin32PictureButton(HWND Button, TButtonPictures Pictures)
    : Button(Button),
      Hover(Button),
      HasHover(!Pictures.Hover.Pixels.empty()),
      HasPressed(!Pictures.Pressed.Pixels.empty()),
      Normal(MakeShown),
      HoverPicture(MakeShown),
      Pressed(MakeShown) {
  Normal.SetPicture(std::move(Pictures.Normal));
  HoverPicture.SetPicture(std::move(Pictures.Hover));
  Pressed.SetPicture(std::move(Pictures.Pressed));
  const LONG_PTR Style = GetWindowLongPtrW(Button, GWL_STYLE) & ~BS_TYPEMASK;
  SetWindowLongPtrW(Button, GWL_STYLE, Style | BS_OWNERDRAW);
  InvalidateRect(Button, nullptr, FALSE);
}

// Pressed falls back to the hover picture, as the pointer is over a button pressed by
// it; hover to the picture itself.
void TWin32PictureButton::Draw(const DRAWITEMSTRUCT& Item) {
  TStretchedPicture<TBitmap>* Shown = &Normal;
  if (Hover.Hovered() && HasHover) Shown = &HoverPicture;
  if ((Item.itemState & ODS_SELECTED) && HasPressed) Shown = &Pressed;
  RECT Area = Item.rcItem;
  if (const auto* Picture = Shown->At(Area.right - Area.left, Area.bottom - Area.top))
    DrawPicture(Button, Item.hDC, Area, *Picture);
  if ((Item.itemState & ODS_FOCUS) && !(Item.itemState & ODS_NOFOCUSRECT)) {
    InflateRect(&Area, -1, -1);
    DrawFocusRect(Item.hDC, &Area);
  }
}
