/*
 * Gives the Win32 tests a way to pump the thread's queue, wait for a condition with a deadline,
 * and read windows back: their sibling order, class, text, bounds, client pixels and tooltip text.
 * WhenIdle and its two timer callbacks share IdleAct and Rescue: WhenIdle stores the act and arms
 * a 10 ms thread timer that runs it from whatever loop is pumping, plus a 20-second timer that
 * fails the test and closes a still-open dialog.
 */
#include "win32_Window.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <utility>

#include "win32_WideText.h"

void Settle() {
  MSG Message;
  while (PeekMessageA(&Message, nullptr, 0, 0, PM_REMOVE)) {
    if (Message.message == WM_QUIT) {
      // The quit is posted again so the loop that owns quitting still sees it, and pumping stops.
      PostQuitMessage(static_cast<int>(Message.wParam));
      return;
    }
    TranslateMessage(&Message);
    DispatchMessageA(&Message);
  }
}

bool WaitUntil(const std::function<bool()>& Done, double Seconds) {
  const auto Deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(Seconds);
  while (!Done() && std::chrono::steady_clock::now() < Deadline) {
    Settle();
    // Sleeps up to 20 ms for new input instead of spinning; Done is checked once more after the
    // loop, so a condition met at the deadline still counts.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
  }
  return Done();
}

std::vector<HWND> ChildrenOf(HWND Parent) {
  std::vector<HWND> Children;
  // GW_CHILD yields the top of the z-order and GW_HWNDNEXT walks down, so the result is sibling
  // order.
  for (HWND Child = GetWindow(Parent, GW_CHILD); Child; Child = GetWindow(Child, GW_HWNDNEXT))
    Children.push_back(Child);
  return Children;
}

std::string ClassOf(HWND Window) {
  char Name[128] = {};
  GetClassNameA(Window, Name, sizeof Name);
  return Name;
}

std::string TextOf(HWND Window) {
  wchar_t Text[512] = {};
  GetWindowTextW(Window, Text, 512);
  return WideToUtf8(Text);
}

TBounds BoundsOf(HWND Window) {
  RECT Rect = {};
  GetWindowRect(Window, &Rect);
  // Child windows get coordinates in their parent's client area; top-level windows keep screen
  // coordinates, as the dialog's 208,172 shows.
  if (HWND Parent = GetParent(Window); Parent && (GetWindowLongPtrA(Window, GWL_STYLE) & WS_CHILD))
    MapWindowPoints(HWND_DESKTOP, Parent, reinterpret_cast<POINT*>(&Rect), 2);
  return {Rect.left, Rect.top, Rect.right - Rect.left, Rect.bottom - Rect.top};
}

void PrintTo(const TBounds& Bounds, std::ostream* Stream) {
  *Stream << Bounds.Left << ',' << Bounds.Top << ' ' << Bounds.Width << 'x' << Bounds.Height;
}

TBitmap PrintedClient(HWND Window, COLORREF Fill) {
  RECT Client = {};
  GetClientRect(Window, &Client);
  TBitmap Picture;
  Picture.Width = Client.right;
  Picture.Height = Client.bottom;
  BITMAPINFO Info = {};
  Info.bmiHeader.biSize = sizeof Info.bmiHeader;
  Info.bmiHeader.biWidth = Picture.Width;
  // A negative height makes the section top-down, so pixel 0 is the top-left.
  Info.bmiHeader.biHeight = -Picture.Height;
  Info.bmiHeader.biPlanes = 1;
  Info.bmiHeader.biBitCount = 32;
  Info.bmiHeader.biCompression = BI_RGB;
  void* Bits = nullptr;
  const HDC Device = CreateCompatibleDC(nullptr);
  const HBITMAP Canvas = CreateDIBSection(Device, &Info, DIB_RGB_COLORS, &Bits, nullptr, 0);
  const HGDIOBJ Old = SelectObject(Device, Canvas);
  const HBRUSH Brush = CreateSolidBrush(Fill);
  // Pixels the window does not paint keep the Fill colour.
  FillRect(Device, &Client, Brush);
  DeleteObject(Brush);
  SendMessageA(Window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(Device), PRF_CLIENT);
  // Drawing is flushed before Bits is read.
  GdiFlush();
  const auto* Pixels = static_cast<const uint8_t*>(Bits);
  for (int Index = 0; Index < Picture.Width * Picture.Height; ++Index)
    Picture.Pixels.insert(Picture.Pixels.end(),
                          {Pixels[Index * 4 + 2], Pixels[Index * 4 + 1], Pixels[Index * 4]});
  SelectObject(Device, Old);
  DeleteObject(Canvas);
  DeleteDC(Device);
  return Picture;
}

std::string HintOf(HWND Tooltip, HWND Form, HWND Control) {
  wchar_t Text[512] = {};
  TOOLINFOW Tool = {};
  Tool.cbSize = TTTOOLINFOW_V2_SIZE;
  Tool.hwnd = Form;
  Tool.uId = reinterpret_cast<UINT_PTR>(Control);
  Tool.lpszText = Text;
  // A control that is not a tool of this tooltip yields an empty string.
  if (!SendMessageW(Tooltip, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&Tool))) return "";
  Tool.lpszText = Text;
  SendMessageW(Tooltip, TTM_GETTEXTW, 512, reinterpret_cast<LPARAM>(&Tool));
  return WideToUtf8(Text);
}

namespace {

std::function<void()> IdleAct;
UINT_PTR Rescue = 0;

// Should a test's act fail to answer what blocks it, the test fails instead of hanging.
void CALLBACK CloseWhatBlocks(HWND, UINT, UINT_PTR Timer, DWORD) {
  // Killed on first firing so each timer runs once.
  KillTimer(nullptr, Timer);
  Rescue = 0;
  for (HWND Blocking : {FindWindowA(nullptr, "Select OS"), FindWindowA("#32770", "Install")})
    if (Blocking && IsWindowVisible(Blocking)) {
      ADD_FAILURE() << "a window still waited for an answer: " << TextOf(Blocking);
      PostMessageA(Blocking, WM_CLOSE, 0, 0);
    }
}

void CALLBACK RunIdleAct(HWND, UINT, UINT_PTR Timer, DWORD) {
  KillTimer(nullptr, Timer);
  // Moved out and cleared before running, so the act may call WhenIdle to queue the next act.
  auto Act = std::move(IdleAct);
  IdleAct = nullptr;
  if (Act) Act();
}

}  // namespace

// A thread timer fires only from a message loop that has nothing else to do.
void WhenIdle(std::function<void()> Act) {
  IdleAct = std::move(Act);
  SetTimer(nullptr, 0, 10, RunIdleAct);
  // Each WhenIdle restarts the 20-second rescue, so at most one is pending.
  if (Rescue) KillTimer(nullptr, Rescue);
  Rescue = SetTimer(nullptr, 0, 20000, CloseWhatBlocks);
}
