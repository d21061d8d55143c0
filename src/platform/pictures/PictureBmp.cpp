// BMP files and the device-independent bitmaps inside them (and inside icons). Every
// size and offset the headers give is checked against the data before it is used.
#include <algorithm>
#include <bit>
#include <iterator>

#include "PictureFormats.h"

namespace {

constexpr uint32_t CoreHeaderSize = 12;  // the OS/2 header: 16-bit sizes, 3-byte palette
// The longer headers of 52, 56, 108 and 124 bytes extend this one, so their fields lie at the same
// offsets; a header of any other size is refused before its fields are read.
constexpr uint32_t InfoHeaderSize = 40;

enum TCompression : uint32_t {
  bcRgb = 0,
  bcRle8 = 1,
  bcRle4 = 2,
  bcBitfields = 3,
  bcJpeg = 4,
  bcPng = 5,
  bcAlphaBitfields = 6
};

bool IsKnownHeaderSize(uint32_t Size) {
  return Size == CoreHeaderSize || Size == InfoHeaderSize || Size == 52 || Size == 56 ||
         Size == 108 || Size == 124;
}

// Shifting off the trailing zeros leaves a run of ones only when adding one clears every bit:
// 0x03E0 becomes 0x1F, and 0x1F & 0x20 is 0; 0x0500 becomes 5, and 5 & 6 is 4, so it is refused. A
// mask of 0 passes, since that channel is simply absent.
bool IsContiguous(uint32_t Mask) {
  if (Mask == 0) return true;
  uint32_t Bits = Mask >> std::countr_zero(Mask);
  return (Bits & (Bits + 1)) == 0;
}

bool CheckCompression(uint32_t Compression, int BitCount, std::string& Problem) {
  if (Compression == bcRgb) return true;
  if (Compression == bcBitfields || Compression == bcAlphaBitfields) {
    if (BitCount == 16 || BitCount == 32) return true;
    Problem =
        "colour masks are given for a bitmap of " + std::to_string(BitCount) + " bits a pixel";
  } else if (Compression == bcRle8 || Compression == bcRle4) {
    // RLE8 is allowed only on 8-bit bitmaps and RLE4 only on 4-bit ones.
    const int RunLengthBits = Compression == bcRle8 ? 8 : 4;
    if (BitCount == RunLengthBits) return true;
    Problem = std::to_string(RunLengthBits) +
              "-bit run-length compression is given for a bitmap of " + std::to_string(BitCount) +
              " bits a pixel";
  } else if (Compression == bcJpeg || Compression == bcPng) {
    Problem = "bitmaps holding JPEG or PNG data are not supported";
  } else {
    Problem = "unknown bitmap compression " + std::to_string(Compression);
  }
  return false;
}

// The masks of BI_BITFIELDS lie inside the longer headers, or follow the 40-byte one.
bool ReadMasks(TBytes Data, std::size_t Offset, uint32_t HeaderSize, uint32_t Compression,
               TDibHeader& Header, std::string& Problem) {
  // Without masks in the file, 16 bits a pixel means 5 bits each for red, green and blue, and 32
  // bits means 8 each.
  if (Compression != bcBitfields && Compression != bcAlphaBitfields) {
    static constexpr uint32_t Masks555[] = {0x7C00, 0x03E0, 0x001F};
    static constexpr uint32_t Masks888[] = {0xFF0000, 0xFF00, 0xFF};
    if (Header.BitCount == 16) std::copy(std::begin(Masks555), std::end(Masks555), Header.Masks);
    if (Header.BitCount == 32) std::copy(std::begin(Masks888), std::end(Masks888), Header.Masks);
    return true;
  }
  // Headers of 56 bytes or more carry a fourth mask, for alpha. The masks always start 40 bytes
  // into the header: inside the longer headers, which ReadDibHeader has already checked, or just
  // past the 40-byte one.
  int Count = HeaderSize >= 56 ? 4 : 3;
  const std::size_t MasksOffset = Offset + InfoHeaderSize;
  if (HeaderSize == InfoHeaderSize) {
    if (Compression == bcAlphaBitfields) Count = 4;
    if (!Fits(Data, Header.End, Count * 4)) {
      Problem = "the colour masks run past the end of the file";
      return false;
    }
    // Moving End past masks that follow a 40-byte header makes the palette be read after them.
    Header.End += Count * 4;
  }
  // Each mask must be one run of bits, since MaskedChannel scales the field by the run's largest
  // value.
  for (int Mask = 0; Mask < Count; Mask++) {
    Header.Masks[Mask] = ReadU32(Data, MasksOffset + Mask * 4);
    if (!IsContiguous(Header.Masks[Mask])) {
      Problem = "a colour mask is not one run of bits";
      return false;
    }
  }
  return true;
}

// Bitmaps of 8 bits or fewer a pixel have a palette of 1 << BitCount colours unless the
// header gives another count; colour bitmaps may carry one too, which is skipped.
bool ReadPalette(TBytes Data, bool CoreHeader, uint32_t ColoursUsed, TDibHeader& Header,
                 std::string& Problem) {
  uint64_t Count = ColoursUsed;
  // A core header's palette is always full, and a count of 0 means full: 4 bits a pixel gives 16
  // entries, 48 bytes after a core header or 64 after the others.
  if (Header.BitCount <= 8 && (Count == 0 || CoreHeader)) Count = 1u << Header.BitCount;
  const int EntryBytes = CoreHeader ? 3 : 4;
  // Count is 64-bit, so even the largest stored count times 4 cannot overflow.
  if (!Fits(Data, Header.End, Count * EntryBytes)) {
    Problem = "the palette runs past the end of the file";
    return false;
  }
  // At most 256 entries are kept, enough for any 8-bit index; any further entries are only skipped
  // by advancing End.
  for (uint64_t Entry = 0; Entry < Count && Entry < 256; Entry++) {
    const std::size_t At = Header.End + Entry * EntryBytes;
    // Entries are stored blue, green, red, so this packs them as 0xRRGGBB for PutRgb.
    Header.Palette[Entry] = Data[At] | Data[At + 1] << 8 | Data[At + 2] << 16;
  }
  Header.End += Count * EntryBytes;
  return true;
}

uint8_t MaskedChannel(uint32_t Value, uint32_t Mask) {
  if (Mask == 0) return 0;
  const int Shift = std::countr_zero(Mask);
  const uint64_t Largest = Mask >> Shift;
  // The field is scaled to 0..255 with rounding: for the mask 0x7C00 Largest is 31, so a field of
  // 31 gives (7905 + 15) / 31 = 255 and a field of 16 gives 4095 / 31 = 132.
  return static_cast<uint8_t>((((Value & Mask) >> Shift) * 255 + Largest / 2) / Largest);
}

void PutRgb(uint8_t* Out, uint32_t Colour) {
  Out[0] = static_cast<uint8_t>(Colour >> 16);
  Out[1] = static_cast<uint8_t>(Colour >> 8);
  Out[2] = static_cast<uint8_t>(Colour);
}

void DecodeRow(const uint8_t* Row, const TDibHeader& Header, uint8_t* Out, int Depth) {
  const int Bits = Header.BitCount;
  for (int X = 0; X < Header.Width; X++, Out += Depth) {
    if (Bits <= 8) {
      const std::size_t Bit = static_cast<std::size_t>(X) * Bits;
      // Indexes are packed from the most significant bit: with 4 bits, X = 3 gives bit 12, which
      // is byte 1 shifted by 8 - 4 - 4 = 0, its low nibble.
      const int Index = Row[Bit / 8] >> (8 - Bits - Bit % 8) & ((1 << Bits) - 1);
      PutRgb(Out, Header.Palette[Index]);
    } else if (Bits == 24) {
      const uint8_t* In = Row + X * 3;
      // 24-bit pixels are stored blue, green, red.
      PutRgb(Out, In[2] << 16 | In[1] << 8 | In[0]);
    } else {
      const uint8_t* In = Row + X * (Bits / 8);
      // 16- and 32-bit pixels are read little-endian; with Depth 4 the fourth mask supplies alpha.
      uint32_t Value = In[0] | In[1] << 8;
      if (Bits == 32)
        Value |= static_cast<uint32_t>(In[2]) << 16 | static_cast<uint32_t>(In[3]) << 24;
      for (int Channel = 0; Channel < Depth; Channel++)
        Out[Channel] = MaskedChannel(Value, Header.Masks[Channel]);
    }
  }
}

// Run-length data: pairs of a count and what to repeat (one palette index, or for 4
// bits two that alternate), or after a count of 0 an escape: end of row, end of
// picture, a move right and up, or a run of indexes stored as they are, padded to 16
// bits. Rows count from the bottom; pixels that no run reaches keep the first colour
// of the palette.
class TRunLengthDecoder {
 public:
  TRunLengthDecoder(const TDibHeader& Header, TBitmap& Picture)
      : Header(Header), Picture(Picture) {}

  bool Decode(TBytes Data, std::size_t At, std::string& Problem) {
    // A marker cut short by the end of the data, here or at the breaks below, is reported as a
    // missing end-of-picture marker.
    while (Fits(Data, At, 2)) {
      const int Count = Data[At], Value = Data[At + 1];
      At += 2;
      if (Count > 0) {
        if (!RunFits(Count, Problem)) return false;
        for (int Pixel = 0; Pixel < Count; Pixel++)
          Put(Header.BitCount == 4 ? Nibble(Value, Pixel) : Value);
      } else if (Value == EndOfRow) {
        // End of row returns X to 0 and goes up one row.
        if (!MoveBy(-X, 1, Problem)) return false;
      } else if (Value == EndOfPicture) {
        return true;
      } else if (Value == Move) {
        if (!Fits(Data, At, 2)) break;
        if (!MoveBy(Data[At], Data[At + 1], Problem)) return false;
        At += 2;
      } else {
        // In 4-bit data two indexes share a byte, so a run of 5 takes 3 bytes; it is padded to 4
        // so that the next pair starts on a 16-bit boundary.
        const std::size_t Bytes = Header.BitCount == 4 ? (Value + 1) / 2 : Value;
        if (!Fits(Data, At, Bytes)) break;
        if (!RunFits(Value, Problem)) return false;
        for (int Pixel = 0; Pixel < Value; Pixel++)
          Put(Header.BitCount == 4 ? Nibble(Data[At + Pixel / 2], Pixel) : Data[At + Pixel]);
        At += Bytes + Bytes % 2;
      }
    }
    Problem = Damaged("it ends without its end-of-picture marker");
    return false;
  }

 private:
  enum TEscape { EndOfRow = 0, EndOfPicture = 1, Move = 2 };

  static std::string Damaged(const std::string& What) {
    return "damaged run-length data (" + What + ")";
  }
  // The index of the Pixel-th pixel of a 4-bit run: high nibble first.
  static int Nibble(int Byte, int Pixel) { return Pixel % 2 == 0 ? Byte >> 4 : Byte & 0x0F; }

  bool RunFits(int Count, std::string& Problem) const {
    // Row reaches Height after an end of row on the top row, so no run may be put from there.
    if (Row >= Header.Height) {
      Problem = Damaged("a run goes past the last row");
      return false;
    }
    if (Count > Header.Width - X) {
      Problem = Damaged("a run goes past the end of its row");
      return false;
    }
    return true;
  }

  // A row or column just past the picture may be reached, as after the last row, but
  // nothing may be put there.
  bool MoveBy(int Right, int Up, std::string& Problem) {
    // X may reach Width and Row may reach Height, but no further; RunFits then keeps Put from
    // writing there.
    if (Right > Header.Width - X || Up > Header.Height - Row) {
      Problem = Damaged("a move goes past the picture");
      return false;
    }
    X += Right;
    Row += Up;
    return true;
  }

  void Put(int Index) {
    // Rows count from the bottom, so with a height of 10, Row 0 is written to Y = 9.
    const std::size_t Y = static_cast<std::size_t>(Header.Height - 1 - Row);
    PutRgb(&Picture.Pixels[(Y * Header.Width + X) * 3], Header.Palette[Index]);
    X++;
  }

  const TDibHeader& Header;
  TBitmap& Picture;
  int X = 0;
  int Row = 0;
};

bool ReadRunLengthPixels(TBytes Data, std::size_t PixelOffset, const TDibHeader& Header,
                         TBitmap& Picture, std::string& Problem) {
  if (!Fits(Data, PixelOffset, 2)) {
    Problem = "the pixel data runs past the end of the file";
    return false;
  }
  // The pixels are decoded into a separate bitmap, so a failure leaves Picture as it was.
  TBitmap Decoded;
  Decoded.Width = Header.Width;
  Decoded.Height = Header.Height;
  Decoded.Depth = 3;
  Decoded.Pixels.resize(static_cast<std::size_t>(Header.Width) * Header.Height * 3);
  for (std::size_t Pixel = 0; Pixel < Decoded.Pixels.size(); Pixel += 3)
    PutRgb(&Decoded.Pixels[Pixel], Header.Palette[0]);
  if (!TRunLengthDecoder(Header, Decoded).Decode(Data, PixelOffset, Problem)) return false;
  Picture = std::move(Decoded);
  return true;
}

}  // namespace

bool ReadDibHeader(TBytes Data, std::size_t Offset, TDibHeader& Header, std::string& Problem) {
  // The size field itself must fit before it is read, and then the whole header it gives must fit
  // as well.
  if (!Fits(Data, Offset, 4) || !Fits(Data, Offset, ReadU32(Data, Offset))) {
    Problem = "the bitmap header runs past the end of the file";
    return false;
  }
  const uint32_t HeaderSize = ReadU32(Data, Offset);
  if (!IsKnownHeaderSize(HeaderSize)) {
    Problem = "unknown bitmap header of " + std::to_string(HeaderSize) + " bytes";
    return false;
  }
  const bool CoreHeader = HeaderSize == CoreHeaderSize;
  int64_t Width, Height;
  uint32_t Compression = bcRgb, ColoursUsed = 0;
  if (CoreHeader) {
    // Core header sizes are unsigned 16-bit, so a core bitmap is never stored top row first.
    Width = ReadU16(Data, Offset + 4);
    Height = ReadU16(Data, Offset + 6);
    Header.BitCount = ReadU16(Data, Offset + 10);
  } else {
    // In the other headers the sizes are signed; a negative height means rows are stored top row
    // first.
    Width = static_cast<int32_t>(ReadU32(Data, Offset + 4));
    Height = static_cast<int32_t>(ReadU32(Data, Offset + 8));
    Header.BitCount = ReadU16(Data, Offset + 14);
    Compression = ReadU32(Data, Offset + 16);
    ColoursUsed = ReadU32(Data, Offset + 32);
  }
  Header.TopDown = Height < 0;
  // Height is negated in 64 bits, so a stored -2147483648 does not overflow; CheckPictureSize then
  // bounds both sides before they are narrowed to int.
  if (Height < 0) Height = -Height;
  if (!CheckPictureSize(Width, Height, Problem)) return false;
  Header.Width = static_cast<int>(Width);
  Header.Height = static_cast<int>(Height);
  const int Bits = Header.BitCount;
  if (Bits != 1 && Bits != 4 && Bits != 8 && Bits != 16 && Bits != 24 && Bits != 32) {
    Problem = "unsupported bitmap of " + std::to_string(Bits) + " bits a pixel";
    return false;
  }
  if (!CheckCompression(Compression, Bits, Problem)) return false;
  Header.RunLength = Compression == bcRle8 || Compression == bcRle4;
  // Run-length data counts its rows from the bottom, so a top-down run-length bitmap is refused.
  if (Header.RunLength && Header.TopDown) {
    Problem = "a run-length compressed bitmap is stored top row first";
    return false;
  }
  // End marks the first byte after the header; ReadMasks and ReadPalette advance it past what they
  // read.
  Header.End = Offset + HeaderSize;
  return ReadMasks(Data, Offset, HeaderSize, Compression, Header, Problem) &&
         ReadPalette(Data, CoreHeader, ColoursUsed, Header, Problem);
}

bool ReadDibPixels(TBytes Data, std::size_t PixelOffset, const TDibHeader& Header, TBitmap& Picture,
                   std::string& Problem) {
  if (Header.RunLength) return ReadRunLengthPixels(Data, PixelOffset, Header, Picture, Problem);
  const std::size_t RowBytes = DibRowBytes(Header.Width, Header.BitCount);
  // The whole block of rows is checked in 64 bits before any row is read, so DecodeRow reads no
  // further checks.
  if (!Fits(Data, PixelOffset, static_cast<uint64_t>(RowBytes) * Header.Height)) {
    Problem = "the pixel data runs past the end of the file";
    return false;
  }
  Picture.Width = Header.Width;
  Picture.Height = Header.Height;
  // The output has an alpha byte only when an alpha mask is set.
  Picture.Depth = Header.Masks[3] != 0 ? 4 : 3;
  const std::size_t OutRowBytes = static_cast<std::size_t>(Header.Width) * Picture.Depth;
  Picture.Pixels.resize(OutRowBytes * Header.Height);
  for (int Stored = 0; Stored < Header.Height; Stored++) {
    // Rows stored bottom row first are flipped, so that output rows always run top to bottom.
    const int Y = Header.TopDown ? Stored : Header.Height - 1 - Stored;
    DecodeRow(&Data[PixelOffset + Stored * RowBytes], Header, &Picture.Pixels[Y * OutRowBytes],
              Picture.Depth);
  }
  return true;
}

bool DecodeBmp(TBytes File, TBitmap& Picture, std::string& Problem) {
  constexpr std::size_t FileHeaderSize = 14;
  if (File.size() < FileHeaderSize || File[0] != 'B' || File[1] != 'M') {
    Problem = "not a BMP file (it does not start with \"BM\")";
    return false;
  }
  TDibHeader Header;
  // The size check above guarantees that bytes 10 to 13, which hold the pixel data's offset,
  // exist; the DIB header follows the 14-byte file header.
  return ReadDibHeader(File, FileHeaderSize, Header, Problem) &&
         ReadDibPixels(File, ReadU32(File, 10), Header, Picture, Problem);
}
