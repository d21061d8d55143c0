#include "CodePage.h"

bool IsSupportedCodePage(uint32_t CodePage) {
  switch (CodePage) {
    case 874:
    case 932:
    case 936:
    case 949:
    case 950:
      return true;
    default:
      return CodePage >= 1250 && CodePage <= 1258;
  }
}
