// What the properties panel shows for the selection, one entry or several: each field's
// value where every selected entry has the same one, none where they differ (the panel
// says "mixed"), and whether the field can be set for all of them at once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "UDesignDocument.h"
#include "USelection.h"

template <typename TValue>
struct TCommonField {
  std::optional<TValue> Value;  // none: the selected entries differ
  bool Editable = false;
};

struct TCommonFields {
  TCommonField<int32_t> Kind, Left, Top, Width, Height;
  TCommonField<std::string> Caption, Target, TargetNT;
  TCommonField<bool> ClickArea;
  // The look's values as the description writes them, by TStyleKey.
  TCommonField<std::string> Style[skCount];
};

// Of several entries, the kind, the size and the caption of all can be set together;
// the left or top edge only where the entries share it already (setting it otherwise
// would pile them up: aligning does that on purpose); targets, the click-area switch
// and the order are one entry's. A caption is editable where no click area is selected,
// a target where the one entry has one. A hint is any entry's; the pictures, text colour
// and font size are editable where no click area is selected, as one draws nothing.
// Nothing is editable with none selected.
TCommonFields CommonFields(const TDesignDocument& Document, const TSelection& Selection);

// A number as typed into a field: a whole number of int32_t's range and nothing else;
// false otherwise.
bool ParseFieldNumber(const std::string& Text, int32_t& Value);
