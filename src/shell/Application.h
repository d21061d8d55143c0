// The application object: its title and the message loop. Its Initialize belongs to
// the widget backend.
#pragma once

#include <string>

class TWindow;

// The launcher's title: the caption of its message boxes and of its taskbar button.
inline constexpr const char* LauncherTitle = "Install";

class TApplication {
 public:
  // The caption of every message box.
  std::string Title;
  // Whether the program's windows take typed text. A program without a text field,
  // the launcher, is read its keys without an input method, which on Linux costs some
  // milliseconds before the first window; set before Initialize.
  bool TakesTypedText = true;

  // Connects to the display. False, with a message on the standard error stream,
  // when there is none.
  bool Initialize();
  // Shows MainWindow unless Terminate was called, then handles events until the
  // window is closed or Terminate is called.
  void Run(TWindow& MainWindow);
  void Terminate() { Terminated = true; }
  bool IsTerminated() const { return Terminated; }

 private:
  bool Terminated = false;
};

// The one application object.
TApplication& Application();
