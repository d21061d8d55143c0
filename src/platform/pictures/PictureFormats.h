// The readers behind LoadPicture, one per format. Each decodes a whole file held in
// memory, except the JPEG reader, which reads the open file as it decodes; on failure
// it returns false and sets Problem to what is wrong with the data, and LoadPicture
// puts the file's name in front.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

#include "Picture.h"

using TBytes = std::span<const uint8_t>;

// The most pixels a decoded picture may have. It is shown at 535 x 336, so anything
// near this is a mistake, and a header claiming more must not make us allocate it.
constexpr int64_t MaxPicturePixels = 40'000'000;

// False, with Problem set, when a picture of Width x Height may not be decoded.
bool CheckPictureSize(int64_t Width, int64_t Height, std::string& Problem);

// A photo of many megabytes, read whole, would cost as much again in fresh memory as
// its decoding at a reduced scale takes; read as it decodes, it costs a small buffer.
bool DecodeJpeg(std::FILE* File, int FitWidth, int FitHeight, TBitmap& Picture,
                std::string& Problem);
// The size a JPEG's header gives, without decoding its pixels.
bool ReadJpegSize(std::FILE* File, int& Width, int& Height, std::string& Problem);
bool DecodePng(TBytes File, TBitmap& Picture, std::string& Problem);
bool DecodeBmp(TBytes File, TBitmap& Picture, std::string& Problem);
bool DecodeIco(TBytes File, TBitmap& Picture, std::string& Problem);

// Windows metafiles (WMF, EMF) are vector pictures that only Windows draws; elsewhere
// LoadPicture refuses them. DrawMetafile draws one at FitWidth x FitHeight, or at the
// size it gives itself when those are 0.
bool CanDrawMetafiles();
bool DrawMetafile(TBytes File, int FitWidth, int FitHeight, TBitmap& Picture, std::string& Problem);

// An icon file: a directory header, then one entry of IconEntrySize bytes per image.
constexpr std::size_t IconDirectoryHeaderSize = 6;
constexpr std::size_t IconEntrySize = 16;

// Of the first Count entries of the icon directory in File (those that lie inside it),
// the one with the most pixels, and of those the one with the most colours.
std::size_t LargestIconEntry(TBytes File, std::size_t Count);

// A device-independent bitmap as BMP files and icons hold it: an info header, colour
// masks, a palette and the pixel rows.
struct TDibHeader {
  int Width = 0;
  int Height = 0;  // always positive; TopDown tells the row order
  bool TopDown = false;
  int BitCount = 0;
  bool RunLength = false;      // pixels compressed as RLE8 or RLE4, as BitCount says
  uint32_t Masks[4] = {};      // red, green, blue, alpha for 16 and 32 bits a pixel
  uint32_t Palette[256] = {};  // 0x00RRGGBB; entries the file does not give stay black
  std::size_t End = 0;         // offset just past the header, masks and palette
};

// Reads the header that starts at Offset in Data, checking that it, its masks and
// its palette lie inside Data.
bool ReadDibHeader(TBytes Data, std::size_t Offset, TDibHeader& Header, std::string& Problem);

// Bytes in one stored row of Width pixels of BitCount bits: rows are padded to 4 bytes.
inline std::size_t DibRowBytes(int Width, int BitCount) {
  return (static_cast<std::size_t>(Width) * BitCount + 31) / 32 * 4;
}

// Decodes the pixel rows at PixelOffset in Data; they must lie wholly inside it.
// Run-length data runs from there to its end-of-picture marker, which must lie inside
// it too. Depth is 4 when the masks give an alpha channel, else 3. On failure Picture
// is left as it was.
bool ReadDibPixels(TBytes Data, std::size_t PixelOffset, const TDibHeader& Header, TBitmap& Picture,
                   std::string& Problem);

inline uint16_t ReadU16(TBytes Data, std::size_t Offset) {
  return static_cast<uint16_t>(Data[Offset] | Data[Offset + 1] << 8);
}
inline uint32_t ReadU32(TBytes Data, std::size_t Offset) {
  return static_cast<uint32_t>(Data[Offset]) | static_cast<uint32_t>(Data[Offset + 1]) << 8 |
         static_cast<uint32_t>(Data[Offset + 2]) << 16 |
         static_cast<uint32_t>(Data[Offset + 3]) << 24;
}
// True when Length bytes from Offset lie inside Data, without overflowing.
inline bool Fits(TBytes Data, uint64_t Offset, uint64_t Length) {
  return Offset <= Data.size() && Length <= Data.size() - Offset;
}
