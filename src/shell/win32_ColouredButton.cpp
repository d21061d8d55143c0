#include "win32_ColouredButton.h"

// After windows.h, which they need.
#include <uxtheme.h>
#include <vssym32.h>

#include "win32_WideText.h"

namespace {

int PushButtonState(UINT ItemState, bool Hovered) {
  if (ItemState & ODS_DISABLED) return PBS_DISABLED;
  if (ItemState & ODS_SELECTED) return PBS_PRESSED;
  if (Hovered) return PBS_HOT;
  if (ItemState & ODS_FOCUS) return PBS_DEFAULTED;
  return PBS_NORMAL;
}

// The theme's face of a push button in State; false where themes are off. A face with
// rounded corners shows the form beneath them, as a system button's does.
bool DrawThemedFace(HWND Button, HDC Device, RECT Area, int State) {
  const HTHEME Theme = OpenThemeData(Button, L"BUTTON");
  if (!Theme) return false;
  if (IsThemeBackgroundPartiallyTransparent(Theme, BP_PUSHBUTTON, State))
    DrawThemeParentBackground(Button, Device, &Area);
  const bool Drawn =
      SUCCEEDED(DrawThemeBackground(Theme, Device, BP_PUSHBUTTON, State, &Area, nullptr));
  CloseThemeData(Theme);
  return Drawn;
}

}  // namespace

TWin32ColouredButton::TWin32ColouredButton(HWND Button, COLORREF Colour)
    : Button(Button), Colour(Colour), Hover(Button) {
  const LONG_PTR Style = GetWindowLongPtrW(Button, GWL_STYLE) & ~BS_TYPEMASK;
  SetWindowLongPtrW(Button, GWL_STYLE, Style | BS_OWNERDRAW);
  InvalidateRect(Button, nullptr, FALSE);
}

void TWin32ColouredButton::Draw(const DRAWITEMSTRUCT& Item, const std::string& Caption) {
  const bool Pressed = Item.itemState & ODS_SELECTED;
  RECT Area = Item.rcItem;
  const int State = PushButtonState(Item.itemState, Hover.Hovered());
  const bool Themed = DrawThemedFace(Button, Item.hDC, Area, State);
  if (!Themed)
    DrawFrameControl(Item.hDC, &Area, DFC_BUTTON, DFCS_BUTTONPUSH | (Pressed ? DFCS_PUSHED : 0));
  const std::wstring Wide = Utf8ToWide(Caption);
  const auto Font = reinterpret_cast<HFONT>(SendMessageW(Button, WM_GETFONT, 0, 0));
  const HGDIOBJ OldFont = SelectObject(Item.hDC, Font);
  SetBkMode(Item.hDC, TRANSPARENT);
  SetTextColor(Item.hDC, Colour);
  // The classic face moves its caption down and right while pressed.
  if (Pressed && !Themed) OffsetRect(&Area, 1, 1);
  DrawTextW(Item.hDC, Wide.c_str(), static_cast<int>(Wide.size()), &Area,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  SelectObject(Item.hDC, OldFont);
  if ((Item.itemState & ODS_FOCUS) && !(Item.itemState & ODS_NOFOCUSRECT)) {
    Area = Item.rcItem;
    InflateRect(&Area, -4, -4);
    DrawFocusRect(Item.hDC, &Area);
  }
}
