#include "Dialogs.h"
#include "win32_WideText.h"
#include "win32_Widgets.h"

// The active window, if there is one, owns the box and takes no input until it is
// answered; without one, every window of the program waits. Windows centres the box
// on the screen.
void ShowMessageBox(const TMessageBox& Box) {
  const HWND Owner = GetActiveWindow();
  UINT Style = MB_OK | MB_SETFOREGROUND;
  if (Box.Kind == mkErrorReport) Style |= MB_ICONSTOP;
  if (!Owner) Style |= MB_TASKMODAL;
  MessageBoxW(Owner, Utf8ToWide(Box.Text).c_str(), Utf8ToWide(Box.Caption).c_str(), Style);
}
