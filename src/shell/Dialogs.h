// Message boxes: the launcher's own messages and the standard error report. Both
// carry the application's title as caption, one OK button, and open centred on the
// screen; the error report adds a stop icon (and on Linux the simple message an
// information icon, as desktop message boxes have).
#pragma once

#include <functional>
#include <string>

enum TMessageKind { mkMessage, mkErrorReport };

struct TMessageBox {
  TMessageKind Kind = mkMessage;
  std::string Caption;
  std::string Text;
};

// The simple message box.
void ShowMessage(const std::string& Text);
// The application's standard error report, for errors while a window is built.
void ShowErrorReport(const std::string& Text);

// For tests: while an answerer is set, no box is shown; each one is handed to it and
// taken as answered with OK. An empty function shows boxes again.
using TMessageAnswerer = std::function<void(const TMessageBox& Box)>;
void SetMessageAnswerer(TMessageAnswerer Answerer);

// Implemented by the widget backend: shows Box and returns when the user has answered.
void ShowMessageBox(const TMessageBox& Box);
