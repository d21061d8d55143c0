// The application object: its title, how long hints stay up, and the message loop.
#pragma once

#include <string>

class TWindow;

class TApplication {
 public:
  // The caption of every message box.
  std::string Title;
  // How long a hint stays up while the pointer rests on its control.
  int HintHidePause = 2500;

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
