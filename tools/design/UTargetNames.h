// What the properties panel calls an entry's two targets, and what it says they are
// for, by the entry's kind: the same words in every view of the designer.
#pragma once

#include <cstdint>

struct TTargetNames {
  const char* Label;
  const char* Tooltip;
  const char* LabelNT;
  const char* TooltipNT;
};

// ButtonType: the entry's kind, or -1 where the selection's kinds differ.
TTargetNames TargetNamesOf(int32_t ButtonType);
