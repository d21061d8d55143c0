/*
 * Builds small test pictures and encodes them as BMP file bytes, either uncompressed 24-bit or
 * run-length compressed. Quarters fills an RGB bitmap stored top row first, and the two writers
 * read it back through row and column indices. RunLengthBmpBytes first collects a palette in order
 * of first appearance, then lets AppendRuns encode each row, bottom row first, against that
 * palette.
 */
#include "TestPictures.h"

#include <algorithm>

namespace {

// BMP headers are little-endian, so the low byte goes first; the cast keeps only the low eight
// bits.
void PutU16(std::vector<uint8_t>& Bytes, uint32_t Value) {
  Bytes.push_back(static_cast<uint8_t>(Value));
  Bytes.push_back(static_cast<uint8_t>(Value >> 8));
}

void PutU32(std::vector<uint8_t>& Bytes, uint32_t Value) {
  PutU16(Bytes, Value & 0xFFFF);
  PutU16(Bytes, Value >> 16);
}

// Packs the colour as 0xRRGGBB, so PutU32 later writes a palette entry as blue, green, red, then a
// zero byte, the order BMP palettes use.
uint32_t ColourAt(const TBitmap& Picture, int X, int Y) {
  const uint8_t* Pixel = &Picture.Pixels[(Y * Picture.Width + X) * Picture.Depth];
  return Pixel[0] << 16 | Pixel[1] << 8 | Pixel[2];
}

// The runs of one row, each of at most 255 pixels of one palette index.
void AppendRuns(std::vector<uint8_t>& Data, const std::vector<uint32_t>& Palette,
                const TBitmap& Picture, int Y, int BitCount) {
  for (int X = 0; X < Picture.Width;) {
    const uint32_t Colour = ColourAt(Picture, X, Y);
    int Count = 1;
    while (X + Count < Picture.Width && Count < 255 && ColourAt(Picture, X + Count, Y) == Colour)
      ++Count;
    // The colour is always found, since the palette was gathered from every pixel.
    const auto Index =
        static_cast<uint8_t>(std::find(Palette.begin(), Palette.end(), Colour) - Palette.begin());
    Data.push_back(static_cast<uint8_t>(Count));
    // In RLE4 a run's pixels alternate between the byte's two nibbles, so the index goes in both
    // to keep the run one colour.
    Data.push_back(BitCount == 4 ? static_cast<uint8_t>(Index << 4 | Index) : Index);
    X += Count;
  }
}

}  // namespace

TBitmap Quarters(int Width, int Height, const TColour (&Colours)[4]) {
  TBitmap Picture;
  Picture.Width = Width;
  Picture.Height = Height;
  Picture.Depth = 3;
  for (int Y = 0; Y < Height; ++Y)
    for (int X = 0; X < Width; ++X) {
      // For an 8 x 8 picture, Y = 5 gives 10 / 8 = 1 and X = 2 gives 4 / 8 = 0, so index 2: bottom
      // left.
      const TColour& Colour = Colours[(Y * 2 / Height) * 2 + X * 2 / Width];
      Picture.Pixels.insert(Picture.Pixels.end(), {Colour.Red, Colour.Green, Colour.Blue});
    }
  return Picture;
}

// Rows bottom up, blue-green-red, each padded to four bytes.
std::vector<uint8_t> BmpBytes(const TBitmap& Picture) {
  // Rounds up to a multiple of four: width 5 needs 15 bytes, padded to 16.
  const uint32_t RowBytes = (Picture.Width * 3 + 3) / 4 * 4;
  const uint32_t PixelOffset = 14 + 40;
  std::vector<uint8_t> Bytes = {'B', 'M'};
  PutU32(Bytes, PixelOffset + RowBytes * Picture.Height);
  PutU32(Bytes, 0);
  PutU32(Bytes, PixelOffset);
  PutU32(Bytes, 40);
  PutU32(Bytes, Picture.Width);
  PutU32(Bytes, Picture.Height);
  PutU16(Bytes, 1);
  PutU16(Bytes, 24);
  // Compression none, image size, both resolutions and both colour counts, all zero.
  for (int Unused = 0; Unused < 6; ++Unused) PutU32(Bytes, 0);
  for (int Y = Picture.Height - 1; Y >= 0; --Y) {
    for (int X = 0; X < Picture.Width; ++X) {
      const uint8_t* Pixel = &Picture.Pixels[(Y * Picture.Width + X) * Picture.Depth];
      Bytes.insert(Bytes.end(), {Pixel[2], Pixel[1], Pixel[0]});
    }
    Bytes.resize(Bytes.size() + RowBytes - Picture.Width * 3);
  }
  return Bytes;
}

std::vector<uint8_t> RunLengthBmpBytes(const TBitmap& Picture, int BitCount) {
  std::vector<uint32_t> Palette;
  for (int Y = 0; Y < Picture.Height; ++Y)
    for (int X = 0; X < Picture.Width; ++X)
      if (std::find(Palette.begin(), Palette.end(), ColourAt(Picture, X, Y)) == Palette.end())
        Palette.push_back(ColourAt(Picture, X, Y));
  std::vector<uint8_t> Data;
  for (int Y = Picture.Height - 1; Y >= 0; --Y) {
    AppendRuns(Data, Palette, Picture, Y, BitCount);
    // The escape 0,0 ends a row; 0,1 ends the picture after the top row, Y = 0.
    Data.insert(Data.end(), {0, static_cast<uint8_t>(Y > 0 ? 0 : 1)});  // end of row, of picture
  }
  const auto PixelOffset = static_cast<uint32_t>(14 + 40 + 4 * Palette.size());
  std::vector<uint8_t> Bytes = {'B', 'M'};
  PutU32(Bytes, PixelOffset + static_cast<uint32_t>(Data.size()));
  PutU32(Bytes, 0);
  PutU32(Bytes, PixelOffset);
  PutU32(Bytes, 40);
  PutU32(Bytes, Picture.Width);
  PutU32(Bytes, Picture.Height);
  PutU16(Bytes, 1);
  PutU16(Bytes, BitCount);
  // BMP compression codes: 1 is RLE8, 2 is RLE4.
  PutU32(Bytes, BitCount == 8 ? 1 : 2);
  PutU32(Bytes, static_cast<uint32_t>(Data.size()));
  PutU32(Bytes, 0);
  PutU32(Bytes, 0);
  PutU32(Bytes, static_cast<uint32_t>(Palette.size()));
  PutU32(Bytes, 0);
  for (uint32_t Colour : Palette) PutU32(Bytes, Colour);
  Bytes.insert(Bytes.end(), Data.begin(), Data.end());
  return Bytes;
}
