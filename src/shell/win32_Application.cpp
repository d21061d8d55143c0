/*
 * Registers the backend's window classes at start; on failure, it prints the system's error code.
 */
#include <cstdio>

#include "Application.h"
#include "win32_Widgets.h"

bool TApplication::Initialize() {
  if (RegisterWin32Classes()) return true;
  std::fprintf(stderr, "Cannot register the window classes (error %lu)\n", GetLastError());
  return false;
}
