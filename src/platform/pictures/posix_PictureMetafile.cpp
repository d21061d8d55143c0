// Windows metafiles are drawn by Windows' own playback; this system has none.
#include "PictureFormats.h"

bool CanDrawMetafiles() {
  return false;
}

bool DrawMetafile(TBytes, int, int, TBitmap&, std::string& Problem) {
  Problem = "no reader for this format";
  return false;
}
