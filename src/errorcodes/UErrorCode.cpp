/*
 * Turns a result code of the description subsystem into its constant's name, and "unknown" for any
 * other number.
 */
#include "UErrorCode.h"

const char* ErrorCodeName(int32_t Code) {
  switch (Code) {
    case ecOk:
      return "ecOk";
    case ecNoMemory:
      return "ecNoMemory";
    case ecLoadFail:
      return "ecLoadFail";
    case ecOpenFail:
      return "ecOpenFail";
    case ecReadFail:
      return "ecReadFail";
    case ecWriteFail:
      return "ecWriteFail";
    case ecBadButtonType:
      return "ecBadButtonType";
    case ecBadButtonTop:
      return "ecBadButtonTop";
    case ecBadButtonLeft:
      return "ecBadButtonLeft";
    case ecBadButtonWidth:
      return "ecBadButtonWidth";
    case ecBadButtonHeight:
      return "ecBadButtonHeight";
    // The platform's code gets its own name, since ReadWholeFile can return it before
    // ReadStoredFile maps it to ecNoMemory.
    case E_OUTOFMEMORY:
      return "E_OUTOFMEMORY";
    default:
      return "unknown";
  }
}
