// The display's scale as the FLTK backend finds it.
#pragma once

// The scale of the display the next window goes on: the one overridden, else the X
// resource Xft.dpi over 96 (as GNOME, KDE and Xfce set it), else 1.
double FltkDisplayScale();
