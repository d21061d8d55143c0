#include "TestPictures.h"

namespace {

void PutU16(std::vector<uint8_t>& Bytes, uint32_t Value) {
  Bytes.push_back(static_cast<uint8_t>(Value));
  Bytes.push_back(static_cast<uint8_t>(Value >> 8));
}

void PutU32(std::vector<uint8_t>& Bytes, uint32_t Value) {
  PutU16(Bytes, Value & 0xFFFF);
  PutU16(Bytes, Value >> 16);
}

}  // namespace

TBitmap Quarters(int Width, int Height, const TColour (&Colours)[4]) {
  TBitmap Picture;
  Picture.Width = Width;
  Picture.Height = Height;
  Picture.Depth = 3;
  for (int Y = 0; Y < Height; ++Y)
    for (int X = 0; X < Width; ++X) {
      const TColour& Colour = Colours[(Y * 2 / Height) * 2 + X * 2 / Width];
      Picture.Pixels.insert(Picture.Pixels.end(), {Colour.Red, Colour.Green, Colour.Blue});
    }
  return Picture;
}

// Rows bottom up, blue-green-red, each padded to four bytes.
std::vector<uint8_t> BmpBytes(const TBitmap& Picture) {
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
