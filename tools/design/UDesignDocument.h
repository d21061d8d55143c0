// The menu a designer edits: the description's contents as plain values.
#pragma once

#include <string>
#include <vector>

#include "UDescriptionRules.h"  // IsClickArea
#include "UMainFormInfo.h"

struct TDesignDocument {
  std::string Caption;
  std::string BackGroundPic;
  std::vector<TButtonInfo> Entries;  // in the menu's order, which is also its Tab order
};

// A copy of a loaded description, to edit.
TDesignDocument DocumentFrom(const TMainFormInfo& Info);

bool IsPushButton(const TButtonInfo& Entry);
bool IsKnownButtonType(int32_t ButtonType);
// Whether two entries say the same (the control's name aside).
bool SameEntry(const TButtonInfo& A, const TButtonInfo& B);
