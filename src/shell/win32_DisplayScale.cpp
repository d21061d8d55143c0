/*
 * Works out a window's dots per inch, the frame around its client area at that DPI, and the scale
 * its form is drawn at. In WindowScale, a layout's own scale wins. Otherwise the override or the
 * window's DPI gives the wanted scale, and FittingScale checks it against the screen's work area,
 * for an outer size alone or for a client size plus the frame.
 */
#include "win32_DisplayScale.h"

#include "DisplayScale.h"

namespace {

// Functions of Windows 10 (1607) and later, looked up where they are called, so that the
// launcher still starts on older Windows.
template <class TFunction>
TFunction* User32Function(const char* Name) {
  // Looked up once for every function; GetModuleHandle only finds a module already loaded and
  // takes no reference to it.
  static const HMODULE User32 = GetModuleHandleA("user32.dll");
  return User32 ? reinterpret_cast<TFunction*>(
                      reinterpret_cast<void (*)()>(GetProcAddress(User32, Name)))
                : nullptr;
}

// The work area of the screen the window is on, in pixels.
SIZE WorkArea(HWND Window) {
  MONITORINFO Monitor = {};
  Monitor.cbSize = sizeof Monitor;
  // Where the monitor's information cannot be had, the work area the system reports is used
  // instead.
  if (!GetMonitorInfoA(MonitorFromWindow(Window, MONITOR_DEFAULTTOPRIMARY), &Monitor))
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &Monitor.rcWork, 0);
  return {Monitor.rcWork.right - Monitor.rcWork.left, Monitor.rcWork.bottom - Monitor.rcWork.top};
}

}  // namespace

UINT WindowDpi(HWND Window) {
  static auto* const GetDpiForWindow = User32Function<UINT WINAPI(HWND)>("GetDpiForWindow");
  // A zero from GetDpiForWindow falls through to the screen's dots per inch.
  if (GetDpiForWindow)
    if (const UINT Dpi = GetDpiForWindow(Window)) return Dpi;
  const HDC Screen = GetDC(nullptr);
  const int Dpi = GetDeviceCaps(Screen, LOGPIXELSX);
  ReleaseDC(nullptr, Screen);
  // A query that gives zero or less yields UnitDpi.
  return Dpi > 0 ? static_cast<UINT>(Dpi) : UnitDpi;
}

SIZE FrameSize(DWORD Style, DWORD ExStyle, UINT Dpi) {
  static auto* const AdjustForDpi =
      User32Function<BOOL WINAPI(RECT*, DWORD, BOOL, DWORD, UINT)>("AdjustWindowRectExForDpi");
  RECT Rect = {0, 0, 0, 0};
  // The older call takes no DPI and measures the frame at the system's own.
  if (!AdjustForDpi || !AdjustForDpi(&Rect, Style, FALSE, ExStyle, Dpi))
    AdjustWindowRectEx(&Rect, Style, FALSE, ExStyle);
  return {Rect.right - Rect.left, Rect.bottom - Rect.top};
}

double WindowScale(HWND Window, const TFormLayout& Layout, SIZE Frame) {
  // A positive scale in the layout is kept as it is, whatever the screen or its room.
  if (Layout.Scale > 0) return Layout.Scale;
  const double Overridden = DisplayScaleOverride();
  // An override of 0 counts as none, so the window's DPI decides.
  const double Wanted = Overridden ? Overridden : ScaleOfDpi(WindowDpi(Window));
  const SIZE Room = WorkArea(Window);
  if (Layout.GivesOuterSize())
    return FittingScale(Wanted, {.Width = Layout.Width,
                                 .Height = Layout.Height,
                                 .RoomWidth = Room.cx,
                                 .RoomHeight = Room.cy});
  return FittingScale(Wanted, {.Width = Layout.ClientWidth,
                               .Height = Layout.ClientHeight,
                               .FrameWidth = Frame.cx,
                               .FrameHeight = Frame.cy,
                               .RoomWidth = Room.cx,
                               .RoomHeight = Room.cy});
}
