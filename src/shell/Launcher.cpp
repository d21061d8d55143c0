// The launcher: reads ./install.ini and shows its menu until the menu is closed.
#include "Application.h"
#include "FMain.h"
#include "Platform.h"

int main() {
  Application().TakesTypedText = false;  // the menu has no text field
  if (!Application().Initialize()) return 1;
  Application().Title = LauncherTitle;
  auto Platform = MakeSystemPlatform();
  auto FormMain = CreateCentred<TFormMain>(*Platform);
  Application().Run(FormMain->Window());
  return 0;
}
