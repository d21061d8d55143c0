/*
 * Builds test pictures and picture files in memory: quadrant TBitmaps and packed colours, DIBs
 * from a TDibDraft, BMP files that wrap those DIBs, run-length BMPs derived from a TBitmap, and
 * icon files whose directory points at DIBs or PNGs. It can also patch a JPEG's stated size.
 * MakeDib writes the header, masks and palette, then either AppendRows' padded rows or the draft's
 * run-length bytes, and for icons a 1-bit mask. MakeBmp reuses MakeDib and only adds the file
 * header, so its pixel offset must match MakeDib's layout. Multi-byte fields go through PutU16 and
 * PutU32, which write little-endian at an offset that must already lie inside the vector.
 */
#include "PictureWriters.h"

#include <algorithm>
#include <stdexcept>

TBitmap MakeQuadrants(int Width, int Height, const TColours& Colours) {
  TBitmap Picture;
  Picture.Width = Width;
  Picture.Height = Height;
  for (int Y = 0; Y < Height; Y++)
    for (int X = 0; X < Width; X++) {
      // The row picks 0 or 2 and the column adds 0 or 1. With an odd size the middle column or row
      // goes right or down: Width 3 gives Width / 2 = 1, so only X = 0 is left.
      uint32_t Colour = Colours[(Y < Height / 2 ? 0 : 2) + (X < Width / 2 ? 0 : 1)];
      // Three bytes a pixel in R, G, B order, the layout PixelAt reads at Depth 3.
      Picture.Pixels.insert(Picture.Pixels.end(),
                            {static_cast<uint8_t>(Colour >> 16), static_cast<uint8_t>(Colour >> 8),
                             static_cast<uint8_t>(Colour)});
    }
  return Picture;
}

uint32_t PixelAt(const TBitmap& Picture, int X, int Y) {
  // The offset is computed in size_t so that Y * Width cannot overflow int. For example X 2, Y 1,
  // Width 4, Depth 3 gives byte 18.
  const uint8_t* Pixel =
      &Picture.Pixels[(static_cast<std::size_t>(Y) * Picture.Width + X) * Picture.Depth];
  // R, G and B go to bits 16, 8 and 0; only at Depth 4 does the fourth byte become alpha in the
  // top 8 bits.
  uint32_t Colour = Pixel[0] << 16 | Pixel[1] << 8 | Pixel[2];
  if (Picture.Depth == 4) Colour |= static_cast<uint32_t>(Pixel[3]) << 24;
  return Colour;
}

std::vector<uint8_t> PixelBytes(const TColours& Colours, int Depth) {
  std::vector<uint8_t> Bytes;
  for (uint32_t Colour : Colours) {
    // The inverse of PixelAt: PixelBytes({0x80FF0000}, 4) gives FF 00 00 80.
    Bytes.insert(Bytes.end(), {static_cast<uint8_t>(Colour >> 16),
                               static_cast<uint8_t>(Colour >> 8), static_cast<uint8_t>(Colour)});
    if (Depth == 4) Bytes.push_back(static_cast<uint8_t>(Colour >> 24));
  }
  return Bytes;
}

void SetJpegSize(std::vector<uint8_t>& Jpeg, int Width, int Height) {
  std::size_t At = 2;  // past the start-of-image marker
  // At points at a marker's 0xFF byte. At + 9 <= size keeps every byte up to the width field in
  // range before it is touched.
  while (At + 9 <= Jpeg.size()) {
    const uint8_t Marker = Jpeg[At + 1];
    // Markers 0xC0 to 0xC2 are the baseline, extended and progressive frame headers. After the
    // 2-byte length and the 1-byte precision come the big-endian height at At + 5 and width at At
    // + 7.
    if (Marker >= 0xC0 && Marker <= 0xC2) {
      Jpeg[At + 5] = static_cast<uint8_t>(Height >> 8), Jpeg[At + 6] = static_cast<uint8_t>(Height);
      Jpeg[At + 7] = static_cast<uint8_t>(Width >> 8), Jpeg[At + 8] = static_cast<uint8_t>(Width);
      return;
    }
    // The big-endian segment length counts its own two bytes, so the next marker is at At + 2 +
    // length.
    At += 2 + (Jpeg[At + 2] << 8 | Jpeg[At + 3]);
  }
  throw std::runtime_error("no frame header in the JPEG");
}

// Writes the low byte first and keeps only the low 16 bits of Value; Offset + 1 must already be
// inside Bytes.
void PutU16(std::vector<uint8_t>& Bytes, std::size_t Offset, uint32_t Value) {
  Bytes[Offset] = static_cast<uint8_t>(Value);
  Bytes[Offset + 1] = static_cast<uint8_t>(Value >> 8);
}

void PutU32(std::vector<uint8_t>& Bytes, std::size_t Offset, uint32_t Value) {
  PutU16(Bytes, Offset, Value);
  PutU16(Bytes, Offset + 2, Value >> 16);
}

namespace {

void AppendU32(std::vector<uint8_t>& Bytes, uint32_t Value) {
  Bytes.resize(Bytes.size() + 4);
  PutU32(Bytes, Bytes.size() - 4, Value);
}

// Rows in stored order, each padded to 4 bytes; values of up to 8 bits are packed
// from the high bit down.
void AppendRows(std::vector<uint8_t>& Bytes, int Width, int Height, bool TopDown, int BitCount,
                const std::vector<uint32_t>& Values) {
  // The row size is rounded up to whole 4-byte words. Width 3 at 24 bits is 72 bits, and (72 + 31)
  // / 32 * 4 = 12 bytes.
  const std::size_t RowBytes = (static_cast<std::size_t>(Width) * BitCount + 31) / 32 * 4;
  for (int Stored = 0; Stored < Height; Stored++) {
    // Without TopDown the bottom row is stored first.
    const int Y = TopDown ? Stored : Height - 1 - Stored;
    std::vector<uint8_t> Row(RowBytes);
    for (int X = 0; X < Width; X++) {
      const uint32_t Value = Values[static_cast<std::size_t>(Y) * Width + X];
      if (BitCount <= 8) {
        const int Bit = X * BitCount;
        // Pixel X starts at bit X * BitCount, counted from each byte's high bit. With BitCount 1
        // and X 3 the shift is 4, into byte 0. Value must fit in BitCount bits.
        Row[Bit / 8] |= static_cast<uint8_t>(Value << (8 - BitCount - Bit % 8));
      } else {
        // Wider values go low byte first, so 0xRRGGBB at 24 bits is stored B, G, R, and 32 bits
        // adds the top byte last.
        for (int Byte = 0; Byte < BitCount / 8; Byte++)
          Row[X * BitCount / 8 + Byte] = static_cast<uint8_t>(Value >> (8 * Byte));
      }
    }
    Bytes.insert(Bytes.end(), Row.begin(), Row.end());
  }
}

}  // namespace

std::vector<uint8_t> MakeDib(const TDibDraft& Draft) {
  const bool Icon = !Draft.Transparent.empty();
  const int Height = Draft.Height < 0 ? -Draft.Height : Draft.Height;
  // An icon's header height counts both the colour rows and the mask rows, so it is doubled.
  // Height is the positive row count used for writing.
  const int StoredHeight = Icon ? 2 * Draft.Height : Draft.Height;
  std::vector<uint8_t> Bytes(Draft.HeaderSize);
  PutU32(Bytes, 0, Draft.HeaderSize);
  // The 12-byte header holds 16-bit width, height, planes and bit count. Larger headers use 32-bit
  // fields and add compression at 16 and the palette count at 32. Headers over 40 bytes also carry
  // the masks from offset 40.
  if (Draft.HeaderSize == 12) {
    PutU16(Bytes, 4, Draft.Width);
    PutU16(Bytes, 6, StoredHeight);
    PutU16(Bytes, 8, 1);
    PutU16(Bytes, 10, Draft.BitCount);
  } else {
    PutU32(Bytes, 4, Draft.Width);
    PutU32(Bytes, 8, static_cast<uint32_t>(StoredHeight));
    PutU16(Bytes, 12, 1);
    PutU16(Bytes, 14, Draft.BitCount);
    PutU32(Bytes, 16, Draft.Compression);
    PutU32(Bytes, 32, static_cast<uint32_t>(Draft.Palette.size()));
    for (std::size_t Mask = 0; Mask < Draft.Masks.size() && Draft.HeaderSize > 40; Mask++)
      PutU32(Bytes, 40 + 4 * Mask, Draft.Masks[Mask]);
  }
  // A 40-byte header has no room for masks, so they follow it.
  if (Draft.HeaderSize == 40)
    for (uint32_t Mask : Draft.Masks) AppendU32(Bytes, Mask);
  for (uint32_t Colour : Draft.Palette) {
    AppendU32(Bytes, Colour);
    // Each little-endian 0xRRGGBB entry is stored as B, G, R, 0. The 12-byte header takes 3-byte
    // entries, so the trailing byte is dropped.
    if (Draft.HeaderSize == 12) Bytes.pop_back();
  }
  if (Draft.RunLengthData.empty()) {
    AppendRows(Bytes, Draft.Width, Height, Draft.Height < 0, Draft.BitCount, Draft.Values);
  } else {
    // The compressed size goes in the image size field at offset 20, which the 12-byte header
    // lacks.
    if (Draft.HeaderSize > 12) PutU32(Bytes, 20, static_cast<uint32_t>(Draft.RunLengthData.size()));
    Bytes.insert(Bytes.end(), Draft.RunLengthData.begin(), Draft.RunLengthData.end());
  }
  if (Icon) {
    std::vector<uint32_t> Mask(Draft.Transparent.begin(), Draft.Transparent.end());
    // The mask has 1 bit a pixel, 1 where transparent, bottom row first, with rows padded like the
    // colour rows.
    AppendRows(Bytes, Draft.Width, Height, false, 1, Mask);
  }
  return Bytes;
}

std::vector<uint8_t> MakeBmp(const TDibDraft& Draft) {
  std::vector<uint8_t> Dib = MakeDib(Draft);
  // The pixel offset is 14 plus the header, the masks (only after a 40-byte header) and the
  // palette. A 24-bit draft with a 40-byte header and no palette gives 54.
  const std::size_t PaletteBytes = Draft.Palette.size() * (Draft.HeaderSize == 12 ? 3 : 4);
  const std::size_t MaskBytes = Draft.HeaderSize == 40 ? Draft.Masks.size() * 4 : 0;
  std::vector<uint8_t> Bytes(14);
  Bytes[0] = 'B', Bytes[1] = 'M';
  PutU32(Bytes, 2, static_cast<uint32_t>(14 + Dib.size()));
  PutU32(Bytes, 10, static_cast<uint32_t>(14 + Draft.HeaderSize + MaskBytes + PaletteBytes));
  Bytes.insert(Bytes.end(), Dib.begin(), Dib.end());
  return Bytes;
}

std::vector<uint8_t> MakeShortRunLengthBmp(int Width, int Height, int BitCount) {
  // The data is one run of min(Width, 255) pixels of Entry1, then 0, 1 to end the bitmap. Width
  // 300 therefore fills only 255 pixels of the bottom row.
  const uint8_t Entry1 = BitCount == 8 ? 1 : 0x11;  // a 4-bit run alternates two entries
  return MakeBmp({.Width = Width,
                  .Height = Height,
                  .BitCount = BitCount,
                  .Compression = BitCount == 8 ? 1u : 2u,
                  .Palette = {0x3050D0, 0xE0E0E0},
                  .RunLengthData = {uint8_t(std::min(Width, 255)), Entry1, 0, 1}});
}

// The pixels of Picture (Depth 3) as TDibDraft's values, top row first.
std::vector<uint32_t> ValuesOf(const TBitmap& Picture) {
  std::vector<uint32_t> Values;
  for (int Y = 0; Y < Picture.Height; Y++)
    for (int X = 0; X < Picture.Width; X++) Values.push_back(PixelAt(Picture, X, Y));
  return Values;
}

std::vector<uint8_t> MakeBmp(const TBitmap& Picture) {
  return MakeBmp({.Width = Picture.Width, .Height = Picture.Height, .Values = ValuesOf(Picture)});
}

std::vector<uint8_t> MakeRunLengthBmp(const TBitmap& Picture, int BitCount) {
  TDibDraft Draft{.Width = Picture.Width,
                  .Height = Picture.Height,
                  .BitCount = BitCount,
                  .Compression = static_cast<uint32_t>(BitCount == 8 ? 1 : 2)};
  const std::vector<uint32_t> Values = ValuesOf(Picture);
  // Palette entries are kept in first-seen order, and each colour's position is its index below.
  for (uint32_t Colour : Values)
    if (std::find(Draft.Palette.begin(), Draft.Palette.end(), Colour) == Draft.Palette.end())
      Draft.Palette.push_back(Colour);
  // Rows bottom up, each as runs of at most 255 pixels of one palette index.
  for (int Y = Picture.Height - 1; Y >= 0; Y--) {
    const auto Row = Values.begin() + static_cast<std::ptrdiff_t>(Y) * Picture.Width;
    for (int X = 0; X < Picture.Width;) {
      // The run grows while pixels match, up to the one-byte limit of 255 and the end of the row.
      // A row of 300 equal pixels gives runs of 255 and 45.
      int Count = 1;
      while (X + Count < Picture.Width && Count < 255 && Row[X + Count] == Row[X]) Count++;
      const auto Index = static_cast<uint8_t>(
          std::find(Draft.Palette.begin(), Draft.Palette.end(), Row[X]) - Draft.Palette.begin());
      Draft.RunLengthData.push_back(static_cast<uint8_t>(Count));
      // RLE4 alternates the two nibbles of this byte, so repeating Index in both makes a run of a
      // single colour.
      Draft.RunLengthData.push_back(BitCount == 4 ? static_cast<uint8_t>(Index << 4 | Index)
                                                  : Index);
      X += Count;
    }
    // The end of the row, or of the picture after the last.
    Draft.RunLengthData.insert(Draft.RunLengthData.end(), {0, static_cast<uint8_t>(Y > 0 ? 0 : 1)});
  }
  return MakeBmp(Draft);
}

std::vector<uint8_t> MakeIco(const std::vector<TIconImage>& Images) {
  // The 6-byte header holds 0, then type 1 at offset 2 and the image count at 4. Each image gets a
  // 16-byte directory entry.
  std::vector<uint8_t> Bytes(6 + 16 * Images.size());
  PutU16(Bytes, 2, 1);
  PutU16(Bytes, 4, static_cast<uint32_t>(Images.size()));
  for (std::size_t Index = 0; Index < Images.size(); Index++) {
    const TIconImage& Image = Images[Index];
    const std::size_t Entry = 6 + 16 * Index;
    Bytes[Entry] = static_cast<uint8_t>(Image.Width);  // 256 is written as 0
    Bytes[Entry + 1] = static_cast<uint8_t>(Image.Height);
    // Planes go at +4 and the bit count at +6; the colour count and reserved bytes at +2 and +3
    // stay 0.
    PutU16(Bytes, Entry + 4, 1);
    PutU16(Bytes, Entry + 6, Image.BitCount);
    PutU32(Bytes, Entry + 8, static_cast<uint32_t>(Image.Data.size()));
    // Each image is appended right after the directory and earlier images, so its offset is the
    // current size; a single image starts at 6 + 16 = 22.
    PutU32(Bytes, Entry + 12, static_cast<uint32_t>(Bytes.size()));
    Bytes.insert(Bytes.end(), Image.Data.begin(), Image.Data.end());
  }
  return Bytes;
}
