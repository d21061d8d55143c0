// The preview where the launcher's window code is not built (LAUNCHER_SHELL off).
#include "UPreview.h"
#include "UToolOutput.h"

int Preview(const TPreviewOptions&) {
  return Failed("preview", "this build of menutool cannot show a menu: it has no preview yet");
}
