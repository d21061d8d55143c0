// Loading background pictures into plain pixel buffers, stretching them, and laying
// them out for the Windows drawing functions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TBitmap {
  int Width = 0;
  int Height = 0;
  int Depth = 3;                // bytes per pixel: 3 (RGB) or 4 (RGBA)
  std::vector<uint8_t> Pixels;  // rows top to bottom, no padding
};

// Loads the picture at Path, the format chosen by the file name's extension without
// regard to case: "bmp", "jpg"/"jpeg", "png", "ico", and on Windows "wmf"/"emf".
// FitWidth and FitHeight give the size it will be shown at, so that a much larger
// JPEG can be decoded at a reduced scale (never smaller than that size) and a metafile
// is drawn at that size; a size of 0 decodes every picture whole.
// On failure returns false, leaves Picture as it was and sets ErrorMessage to the
// text for the error report, such as "Cannot open file <path>", "Unknown picture
// file extension (.<ext>)" or "Cannot load picture <path>: <what is wrong>".
bool LoadPicture(const std::string& Path, int FitWidth, int FitHeight, TBitmap& Picture,
                 std::string& ErrorMessage);

// Whether LoadPicture would load the picture at Path at that fit, its ErrorMessage when
// not; the picture KeepLastPicture keeps is not copied to say so.
bool PictureLoads(const std::string& Path, int FitWidth, int FitHeight, std::string& ErrorMessage);

// A program that loads the same picture again and again (the menu designer draws the
// menu, lints it and keeps the background under moved controls) asks for the last
// picture decoded to be kept: LoadPicture then gives it again while the file holds the
// same bytes, and decodes a file whose contents changed. Off at start: the launcher
// loads its picture once.
void KeepLastPicture(bool Keep);

// The size of the picture at Path as its file gives it: a JPEG's from its header
// alone, which costs nothing beside decoding it; other formats are decoded whole. On
// failure returns false and sets ErrorMessage as LoadPicture does.
bool ReadPictureSize(const std::string& Path, int& Width, int& Height, std::string& ErrorMessage);

// Whether Picture's pixels fill its size at its depth (3 or 4), as drawing and
// stretching it need.
bool IsWholeBitmap(const TBitmap& Picture);

// A copy of Source resampled to Width x Height with area averaging (good quality
// when shrinking, bilinear when enlarging), of the same Depth. Alpha weights the
// colours, so transparent pixels lend none. Empty when either size is not positive.
TBitmap StretchBitmap(const TBitmap& Source, int Width, int Height);
// StretchBitmap, for a picture that may be the one KeepLastPicture keeps: its last
// stretch is kept with it and given again at the same size (the designer's menu and
// the background under moved controls are the same picture at the same size).
TBitmap StretchPicture(const TBitmap& Source, int Width, int Height);

// Picture as Windows' device-independent bitmaps take it: rows of 32-bit blue, green,
// red, unused, top to bottom. A picture with alpha is laid over Background, 0xRRGGBB,
// since a window's bitmap has none.
std::vector<uint8_t> DevicePixels(const TBitmap& Picture, uint32_t Background);
