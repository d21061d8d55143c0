// A picture of a window's client area, as the window draws itself, saved as PNG.
#pragma once

#include <string>

class TWindow;

// Draws Window (shown or not) into an off-screen picture and writes it to FileName as
// an 8-bit RGB PNG. FileName is replaced only once the new file is complete. False,
// with Problem set, when the picture cannot be made or written.
bool WriteScreenshot(TWindow& Window, const std::string& FileName, std::string& Problem);
