// The checks of one description, each adding its findings to the context, grouped by
// what they look at. ULint runs them in the order its findings are listed.
#pragma once

#include "LintContext.h"

// The description's text and how it loads (TextChecks.cpp).
void CheckLoad(TLintContext& Context);
void CheckStoredBeside(TLintContext& Context);
void CheckRepeatedNames(TLintContext& Context);
void CheckEntryKeys(TLintContext& Context);
void CheckLongValues(TLintContext& Context);
void CheckEncoding(TLintContext& Context);

// The menu as the launcher shows it: its picture, its controls' places, captions and
// looks (MenuChecks.cpp).
void CheckBackgroundPicture(TLintContext& Context);
void CheckHasControls(TLintContext& Context);
void CheckPlacement(TLintContext& Context);
void CheckOverlaps(TLintContext& Context);
void CheckCoveredClickAreas(TLintContext& Context);
void CheckClickAreaCaptions(TLintContext& Context);
void CheckCaptionWidths(TLintContext& Context);
void CheckStyles(TLintContext& Context);

// The programs and documents the entries open, on the medium (TargetChecks.cpp).
void CheckTargets(TLintContext& Context);
void CheckWindowsPrograms(TLintContext& Context);
