// Text as the FLTK backend draws it: fonts by their fontconfig names, and labels
// drawn as written.
#pragma once

#include <FL/Enumerations.H>

#include <string>

// The font of that name, registered with FLTK on first use.
Fl_Font FltkFont(const std::string& Name);

// The label type that draws labels as written: FLTK would otherwise read a leading
// "@" as the name of a symbol.
Fl_Labeltype LiteralLabel();
