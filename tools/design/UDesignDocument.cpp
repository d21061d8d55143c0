/*
 * A push button is any entry that is not a click area.
 */
#include "UDesignDocument.h"

bool IsPushButton(const TButtonInfo& Entry) {
  return !IsClickArea(Entry);
}
