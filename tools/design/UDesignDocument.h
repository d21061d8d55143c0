// The menu a designer edits: the description's contents as plain values, its entries
// in the menu's order, which is also its Tab order.
#pragma once

#include "UDescriptionRules.h"
#include "UDescriptionText.h"
#include "UMainFormInfo.h"

using TDesignDocument = TDescriptionMenu;

bool IsPushButton(const TButtonInfo& Entry);
