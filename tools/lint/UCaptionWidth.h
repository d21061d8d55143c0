// Captions wider than their push buttons, measured in each edition's launcher font at
// the menu's font height (20 units): a caption that does not fit is cut off by the
// launcher, on one system or both.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "UMainFormInfo.h"

// How wide one edition's launcher draws a caption, in description units.
struct TCaptionMeasure {
  std::string Font;  // "the Windows launcher's font", for findings
  std::function<int(const std::string& Utf8Text)> Width;
};

// A push button whose caption is wider than the room inside its frame, by at least one
// of the measures. Key is the entry's ("Button3"), Entry its index in the entries.
struct TCaptionTooWide {
  std::string Key;
  std::string Text;
  std::size_t Entry = 0;
};

// The room a caption has inside a push button of Width: the button's frame and focus
// rectangle take 3 units on each side, on both systems.
int CaptionRoom(int32_t Width);

std::vector<TCaptionTooWide> CaptionsTooWide(const std::vector<TButtonInfo>& Entries,
                                             const std::vector<TCaptionMeasure>& Measures);

// The measures lint takes, each built's own (the *LauncherTextWidth.cpp files). On
// Windows: the Windows launcher's font measured by GDI through the launcher's own window
// code. On Linux: that font's estimate below, and the Linux launcher's font where the
// program asked for it and a display is at hand to measure it on.
std::vector<TCaptionMeasure> LauncherCaptionMeasures();
// Asks for the Linux launcher's font in LauncherCaptionMeasures from now on. menutool
// does; lint's tests do not, so that their findings do not hang on a display.
void MeasureCaptionsOnTheDisplay();

// Stands for the Windows launcher's font where there is no GDI to measure it: the
// launcher asks for MS Sans Serif 20 pixels high, which current Windows gives as
// Microsoft Sans Serif, a face drawn on Helvetica's proportions. Helvetica's advance
// widths (which Arial shares) are taken for it, per character. Letters beyond ASCII take
// the width of a typical letter of their case; East Asian wide characters a whole em.
// Checked against GDI under Wine 8 only (tests/tools, CaptionWidthGdiTest), whose MS Sans
// Serif is a face of its own: for eleven captions of 3 to 30 characters (Latin, accented,
// Cyrillic) the estimate was never wider and 3 to 34 units (4 to 25 %) narrower, most
// about a tenth. How it compares with Windows' own font has not been measured.
int WindowsLauncherTextWidth(const std::string& Utf8Text);
