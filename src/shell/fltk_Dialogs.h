// The FLTK backend's message boxes, drawn by the launcher itself.
#pragma once

#include <FL/Fl_Window.H>

#include <memory>

#include "Dialogs.h"

// The window of a message box, laid out and centred on the screen, not yet shown.
std::unique_ptr<Fl_Window> MakeMessageWindow(const TMessageBox& Box);
