// The preview where the launcher's window code is not built (LAUNCHER_SHELL off).
#include <cstdio>

#include "UPreview.h"

int Preview(const TPreviewOptions&) {
  std::fputs("menutool: preview: this menutool was built without the launcher's window code\n",
             stderr);
  return 1;
}
