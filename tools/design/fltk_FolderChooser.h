// The designer's folder chooser: a path field that keeps what the author types as
// typed, and the folders under it to click through. FLTK's own chooser completes the
// name being typed into its field as each key arrives and reloads its list at every
// separator, so a path typed quickly came out with its names interleaved.
#pragma once

#include <string>

#include "fltk_DesignLook.h"

// A folder the author picks, starting at Start, without a separator at its end; ""
// when the author cancels.
std::string ChooseFolderIn(const char* Title, const std::string& Start, const TChromeScale& Scale);
