#include "win32_Hints.h"

#include <commctrl.h>

#include "win32_WideText.h"

namespace {

// The longest a hint stays up while the pointer rests on its control, in milliseconds:
// 2000 seconds, longer than anyone rests, as the launcher has always set it. The
// tooltip's own pause ends at 32.767 s, so these hints keep the time themselves; FLTK's
// hints have no such limit, so the Linux edition needs none.
constexpr UINT HintHidePause = 2000000;

// Below the pointer, clear of the arrow cursor, where the system's own hints show.
constexpr int PointerClearance = 20;

// The tool of a control: the form's child, tracked, placed where it is told, and
// letting the pointer through to the control beneath. The size without the fields of
// newer common controls, which older ones refuse. The tooltip keeps its own copy of
// the text.
TOOLINFOW ToolOf(HWND Form, HWND Control, const wchar_t* Text = nullptr) {
  TOOLINFOW Tool = {};
  Tool.cbSize = TTTOOLINFOW_V2_SIZE;
  Tool.uFlags = TTF_IDISHWND | TTF_TRACK | TTF_ABSOLUTE | TTF_TRANSPARENT;
  Tool.hwnd = Form;
  Tool.uId = reinterpret_cast<UINT_PTR>(Control);
  Tool.lpszText = const_cast<wchar_t*>(Text);
  return Tool;
}

LPARAM ToolParam(TOOLINFOW& Tool) {
  return reinterpret_cast<LPARAM>(&Tool);
}

// Asks for WM_MOUSELEAVE once the pointer leaves Control.
void TrackLeave(HWND Control) {
  TRACKMOUSEEVENT Track = {sizeof Track, TME_LEAVE, Control, 0};
  TrackMouseEvent(&Track);
}

}  // namespace

TWin32Hints::TWin32Hints(HWND Form)
    : Form(Form),
      Tip(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                          WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                          CW_USEDEFAULT, CW_USEDEFAULT, Form, nullptr, GetModuleHandleW(nullptr),
                          nullptr)) {}

void TWin32Hints::SetHint(HWND Control, const std::string& Hint) {
  Forget(Control);
  if (Hint.empty()) return;
  const std::wstring Text = Utf8ToWide(Hint);
  TOOLINFOW Tool = ToolOf(Form, Control, Text.c_str());
  SendMessageW(Tip, TTM_ADDTOOLW, 0, ToolParam(Tool));
  SetWindowSubclass(Control, WatchPointer, 0, reinterpret_cast<DWORD_PTR>(this));
}

void TWin32Hints::Hide() {
  KillTimer(Form, HintShowTimer);
  KillTimer(Form, HintHideTimer);
  if (Shown) {
    TOOLINFOW Tool = ToolOf(Form, Shown);
    SendMessageW(Tip, TTM_TRACKACTIVATE, FALSE, ToolParam(Tool));
  }
  Shown = nullptr;
  Waiting = nullptr;
}

bool TWin32Hints::HandleTimer(UINT_PTR Timer) {
  if (Timer == HintShowTimer)
    Show();
  else if (Timer == HintHideTimer)
    Hide();
  else
    return false;
  return true;
}

// A move within the control whose hint is up leaves it where it is; a move within the
// control that waits for its hint starts the wait again, as the pointer has not rested.
void TWin32Hints::PointerMoved(HWND Control, POINT Where) {
  if (Control == Shown || Control == Dismissed) return;
  // From one hint straight to the next, the next follows quickly.
  const UINT Wait = Delay(Shown ? TTDT_RESHOW : TTDT_INITIAL);
  Hide();
  Dismissed = nullptr;
  Waiting = Control;
  Pointer = Where;
  SetTimer(Form, HintShowTimer, Wait, nullptr);
}

void TWin32Hints::PointerLeft(HWND Control) {
  if (Control == Waiting || Control == Shown) Hide();
  if (Control == Dismissed) Dismissed = nullptr;
}

void TWin32Hints::Clicked(HWND Control) {
  Hide();
  Dismissed = Control;
}

void TWin32Hints::Forget(HWND Control) {
  if (Control == Waiting || Control == Shown) Hide();
  if (Control == Dismissed) Dismissed = nullptr;
  TOOLINFOW Tool = ToolOf(Form, Control);
  SendMessageW(Tip, TTM_DELTOOLW, 0, ToolParam(Tool));
  RemoveWindowSubclass(Control, WatchPointer, 0);
}

void TWin32Hints::Show() {
  KillTimer(Form, HintShowTimer);
  if (!Waiting) return;
  Shown = Waiting;
  Waiting = nullptr;
  TOOLINFOW Tool = ToolOf(Form, Shown);
  SendMessageW(Tip, TTM_TRACKPOSITION, 0, MAKELPARAM(Pointer.x, Pointer.y + PointerClearance));
  SendMessageW(Tip, TTM_TRACKACTIVATE, TRUE, ToolParam(Tool));
  SetTimer(Form, HintHideTimer, HintHidePause, nullptr);
}

// The tooltip's delays follow the system's double-click time.
UINT TWin32Hints::Delay(WPARAM Which) const {
  return static_cast<UINT>(SendMessageW(Tip, TTM_GETDELAYTIME, Which, 0));
}

LRESULT CALLBACK TWin32Hints::WatchPointer(HWND Control, UINT Message, WPARAM WParam, LPARAM LParam,
                                           UINT_PTR, DWORD_PTR Data) {
  auto& Hints = *reinterpret_cast<TWin32Hints*>(Data);
  switch (Message) {
    case WM_MOUSEMOVE: {
      TrackLeave(Control);
      POINT Where = {static_cast<short>(LOWORD(LParam)), static_cast<short>(HIWORD(LParam))};
      ClientToScreen(Control, &Where);
      Hints.PointerMoved(Control, Where);
      break;
    }
    case WM_MOUSELEAVE:
      Hints.PointerLeft(Control);
      break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      Hints.Clicked(Control);
      break;
    case WM_NCDESTROY:
      Hints.Forget(Control);
      break;
    default:
      break;
  }
  return DefSubclassProc(Control, Message, WParam, LParam);
}
