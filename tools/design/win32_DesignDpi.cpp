#include "win32_DesignDpi.h"

#include "DisplayScale.h"

namespace {

// Functions of later Windows, looked up where they are called so that the designer
// still starts on older ones.
template <class TFunction>
TFunction* User32Function(const char* Name) {
  static const HMODULE User32 = GetModuleHandleA("user32.dll");
  return User32 ? reinterpret_cast<TFunction*>(
                      reinterpret_cast<void (*)()>(GetProcAddress(User32, Name)))
                : nullptr;
}

// The chrome's text size in points, as Windows' own dialogs have it.
constexpr int ChromePoints = 9;

}  // namespace

void BecomeDpiAware() {
  using TSetContext = BOOL WINAPI(HANDLE);
  if (auto* SetContext = User32Function<TSetContext>("SetProcessDpiAwarenessContext"))
    if (SetContext(reinterpret_cast<HANDLE>(-4)))  // DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2
      return;
  if (auto* SetAware = User32Function<BOOL WINAPI()>("SetProcessDPIAware")) SetAware();
}

UINT DpiOf(HWND Window) {
  if (auto* ForWindow = User32Function<UINT WINAPI(HWND)>("GetDpiForWindow"))
    if (const UINT Dpi = ForWindow(Window)) return Dpi;
  const HDC Screen = GetDC(nullptr);
  const int Dpi = GetDeviceCaps(Screen, LOGPIXELSX);
  ReleaseDC(nullptr, Screen);
  return Dpi > 0 ? static_cast<UINT>(Dpi) : UnitDpi;
}

double ScaleOf(UINT Dpi) {
  return ScaleOfDpi(static_cast<double>(Dpi));
}

HFONT ChromeFont(UINT Dpi) {
  return CreateFontW(-MulDiv(ChromePoints, static_cast<int>(Dpi), 72), 0, 0, 0, FW_NORMAL, FALSE,
                     FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                     CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Segoe UI");
}
