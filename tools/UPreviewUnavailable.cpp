// The preview where the launcher's window code is not built (LAUNCHER_SHELL off).
#include "UPreview.h"
#include "UToolOutput.h"

int Preview(const TPreviewOptions&) {
  return Failed("preview", "this menutool was built without the launcher's window code");
}
