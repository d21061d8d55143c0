/*
 * Runs the one application object's event loop until it is terminated or the main window closes.
 */
#include "Application.h"

#include "Widgets.h"

void TApplication::Run(TWindow& MainWindow) {
  if (Terminated) return;
  MainWindow.Show();
  while (!Terminated && MainWindow.Visible() && HandleNextEvent()) {
  }
}

TApplication& Application() {
  static TApplication TheApplication;
  return TheApplication;
}
