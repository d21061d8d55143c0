// A picture written as a PNG file: through libpng on Linux (posix_PngFile.cpp), through
// the Windows Imaging Component's PNG encoder on Windows (win32_PngFile.cpp).
#pragma once

#include <string>

#include "Picture.h"

// Writes Picture (3 bytes a pixel) to the new file FileName as an 8-bit RGB PNG.
// Returns "" when done, else what went wrong; a file that could not be completed is
// removed.
std::string WritePngFile(const std::string& FileName, const TBitmap& Picture);
