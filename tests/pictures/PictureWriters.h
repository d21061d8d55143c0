// Tiny encoders that make the test pictures in memory, so that no picture file is
// checked in and no outside tool runs: JPEG and PNG through their libraries' writing
// side (LibraryEncoders.cpp; on Windows the imaging component's, which give the
// TBitmap forms only), BMP and icons by hand (so that a test can make their headers
// lie), metafiles on Windows through GDI.
#pragma once

#include <cstdint>
#include <vector>

#include "Picture.h"

// Colours are written 0xRRGGBB, or 0xAARRGGBB where alpha matters.
using TColours = std::vector<uint32_t>;

// A picture of Width x Height in four quadrants: top left, top right, bottom left,
// bottom right.
TBitmap MakeQuadrants(int Width, int Height, const TColours& Colours);

// The pixel at X, Y as 0xRRGGBB (Depth 3) or 0xAARRGGBB (Depth 4).
uint32_t PixelAt(const TBitmap& Picture, int X, int Y);

// Pixels as TBitmap holds them, from colours in the form PixelAt gives.
std::vector<uint8_t> PixelBytes(const TColours& Colours, int Depth);

enum TJpegKind { jkRgb, jkGray, jkCmyk, jkYcck };

// Samples are Components bytes a pixel: 3 for jkRgb, 1 for jkGray, 4 (C, M, Y, K as
// stored) for jkCmyk and jkYcck.
std::vector<uint8_t> EncodeJpeg(int Width, int Height, TJpegKind Kind,
                                const std::vector<uint8_t>& Samples, bool Progressive = false);
std::vector<uint8_t> EncodeJpeg(const TBitmap& Picture, bool Progressive = false);

// Changes the size the frame header of a JPEG claims.
void SetJpegSize(std::vector<uint8_t>& Jpeg, int Width, int Height);

// Format is one of libpng's PNG_FORMAT_* values; Colormap as libpng's simplified
// writer takes it for the colour-mapped formats.
std::vector<uint8_t> EncodePng(int Width, int Height, uint32_t Format,
                               const std::vector<uint8_t>& Samples,
                               const std::vector<uint8_t>& Colormap = {});
std::vector<uint8_t> EncodePng(const TBitmap& Picture);

// A device-independent bitmap as it is written: header, masks, palette and rows.
struct TDibDraft {
  int Width = 0;
  int Height = 0;  // negative: rows stored top row first
  int BitCount = 24;
  uint32_t HeaderSize = 40;  // 12, 40, 52, 56, 108 or 124
  uint32_t Compression = 0;
  TColours Masks{};    // after a 40-byte header, else inside the header
  TColours Palette{};  // 0xRRGGBB
  // One a pixel, top row first: a palette index or the value stored for the pixel.
  std::vector<uint32_t> Values{};
  // Run-length data, stored as it is in place of the rows that Values would give.
  std::vector<uint8_t> RunLengthData{};
  // Icons only: one a pixel, top row first, true where transparent. When given, the
  // header's height counts the mask too and the mask follows the rows.
  std::vector<bool> Transparent{};
};

std::vector<uint8_t> MakeDib(const TDibDraft& Draft);
// MakeDib behind a 14-byte file header whose pixel offset points just after the palette.
std::vector<uint8_t> MakeBmp(const TDibDraft& Draft);
// Picture as a 24-bit BMP file.
std::vector<uint8_t> MakeBmp(const TBitmap& Picture);
// Picture as a run-length compressed BMP file of BitCount 8 (RLE8) or 4 (RLE4) bits a
// pixel, as Paint wrote them: runs of one colour, an end of row after each row but the
// last, then the end marker. The picture has at most 1 << BitCount colours.
std::vector<uint8_t> MakeRunLengthBmp(const TBitmap& Picture, int BitCount);

// A BMP of Width x Height with run-length compression of BitCount (8 or 4) bits a
// pixel: the bottom row starts with a run of palette entry 1, then the data ends,
// which leaves every other pixel at entry 0. A few bytes in any shape, as hostile
// files are, that still decode to a whole picture.
std::vector<uint8_t> MakeShortRunLengthBmp(int Width, int Height, int BitCount = 8);

struct TIconImage {
  int Width = 0;  // as the directory states it
  int Height = 0;
  int BitCount = 0;
  std::vector<uint8_t> Data;  // a DIB from MakeDib or a whole PNG file
};
std::vector<uint8_t> MakeIco(const std::vector<TIconImage>& Images);

void PutU16(std::vector<uint8_t>& Bytes, std::size_t Offset, uint32_t Value);
void PutU32(std::vector<uint8_t>& Bytes, std::size_t Offset, uint32_t Value);

// Windows only: a metafile of Width x Height pixels whose left half is filled with
// Left and right half with Right (0xRRGGBB); the Windows form with its placeable
// header, which gives its size.
std::vector<uint8_t> MakeEnhancedMetafile(int Width, int Height, uint32_t Left, uint32_t Right);
std::vector<uint8_t> MakeWindowsMetafile(int Width, int Height, uint32_t Left, uint32_t Right);
