// The designer on Windows: native controls over the same model and session as on
// Linux, the menu drawn by the launcher's own Win32 window code.
#include "Application.h"
#include "Picture.h"
#include "UDesign.h"
#include "UDesignSession.h"
#include "UToolOutput.h"
#include "win32_DesignDpi.h"
#include "win32_Designer.h"

int Design(const std::string& Folder) {
  TDesignSession Session;
  std::string Problem;
  if (!Session.Open(Folder, Problem)) return Failed("design", Problem);
  // Before the first window, so that the chrome and the menu are drawn at each screen's
  // density rather than stretched by Windows.
  BecomeDpiAware();
  if (!Application().Initialize())
    return Failed("design", "the window classes cannot be registered");
  Application().Title = LauncherTitle;
  // The menu, its findings and the background under moved controls load one picture.
  KeepLastPicture(true);
  TWin32Designer Designer(Session);
  if (!Designer.Run()) return Failed("design", "the designer's window cannot be made");
  return ExitOk;
}
