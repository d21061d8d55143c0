#include "PictureWriters.h"

#include <png.h>

#include <cstdlib>
#include <stdexcept>

// jpeglib.h needs FILE and size_t declared before it.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

TBitmap MakeQuadrants(int Width, int Height, const TColours& Colours) {
  TBitmap Picture;
  Picture.Width = Width;
  Picture.Height = Height;
  for (int Y = 0; Y < Height; Y++)
    for (int X = 0; X < Width; X++) {
      uint32_t Colour = Colours[(Y < Height / 2 ? 0 : 2) + (X < Width / 2 ? 0 : 1)];
      Picture.Pixels.insert(Picture.Pixels.end(),
                            {static_cast<uint8_t>(Colour >> 16), static_cast<uint8_t>(Colour >> 8),
                             static_cast<uint8_t>(Colour)});
    }
  return Picture;
}

uint32_t PixelAt(const TBitmap& Picture, int X, int Y) {
  const uint8_t* Pixel =
      &Picture.Pixels[(static_cast<std::size_t>(Y) * Picture.Width + X) * Picture.Depth];
  uint32_t Colour = Pixel[0] << 16 | Pixel[1] << 8 | Pixel[2];
  if (Picture.Depth == 4) Colour |= static_cast<uint32_t>(Pixel[3]) << 24;
  return Colour;
}

std::vector<uint8_t> PixelBytes(const TColours& Colours, int Depth) {
  std::vector<uint8_t> Bytes;
  for (uint32_t Colour : Colours) {
    Bytes.insert(Bytes.end(), {static_cast<uint8_t>(Colour >> 16),
                               static_cast<uint8_t>(Colour >> 8), static_cast<uint8_t>(Colour)});
    if (Depth == 4) Bytes.push_back(static_cast<uint8_t>(Colour >> 24));
  }
  return Bytes;
}

std::vector<uint8_t> EncodeJpeg(int Width, int Height, TJpegKind Kind,
                                const std::vector<uint8_t>& Samples, bool Progressive) {
  jpeg_compress_struct Info;
  jpeg_error_mgr Errors;
  Info.err = jpeg_std_error(&Errors);  // the test's own pictures are valid; exit is fine here
  jpeg_create_compress(&Info);
  unsigned char* Buffer = nullptr;
  unsigned long Size = 0;
  jpeg_mem_dest(&Info, &Buffer, &Size);
  Info.image_width = Width;
  Info.image_height = Height;
  Info.input_components = Kind == jkRgb ? 3 : Kind == jkGray ? 1 : 4;
  Info.in_color_space = Kind == jkRgb ? JCS_RGB : Kind == jkGray ? JCS_GRAYSCALE : JCS_CMYK;
  jpeg_set_defaults(&Info);
  if (Kind == jkYcck) jpeg_set_colorspace(&Info, JCS_YCCK);
  jpeg_set_quality(&Info, 95, TRUE);
  if (Progressive) jpeg_simple_progression(&Info);
  jpeg_start_compress(&Info, TRUE);
  const std::size_t RowBytes = static_cast<std::size_t>(Width) * Info.input_components;
  while (Info.next_scanline < Info.image_height) {
    JSAMPROW Row = const_cast<uint8_t*>(&Samples[Info.next_scanline * RowBytes]);
    jpeg_write_scanlines(&Info, &Row, 1);
  }
  jpeg_finish_compress(&Info);
  std::vector<uint8_t> Jpeg(Buffer, Buffer + Size);
  jpeg_destroy_compress(&Info);
  std::free(Buffer);
  return Jpeg;
}

std::vector<uint8_t> EncodeJpeg(const TBitmap& Picture, bool Progressive) {
  return EncodeJpeg(Picture.Width, Picture.Height, jkRgb, Picture.Pixels, Progressive);
}

void SetJpegSize(std::vector<uint8_t>& Jpeg, int Width, int Height) {
  std::size_t At = 2;  // past the start-of-image marker
  while (At + 9 <= Jpeg.size()) {
    const uint8_t Marker = Jpeg[At + 1];
    if (Marker >= 0xC0 && Marker <= 0xC2) {
      Jpeg[At + 5] = static_cast<uint8_t>(Height >> 8), Jpeg[At + 6] = static_cast<uint8_t>(Height);
      Jpeg[At + 7] = static_cast<uint8_t>(Width >> 8), Jpeg[At + 8] = static_cast<uint8_t>(Width);
      return;
    }
    At += 2 + (Jpeg[At + 2] << 8 | Jpeg[At + 3]);
  }
  throw std::runtime_error("no frame header in the JPEG");
}

std::vector<uint8_t> EncodePng(int Width, int Height, uint32_t Format,
                               const std::vector<uint8_t>& Samples,
                               const std::vector<uint8_t>& Colormap) {
  png_image Image{};
  Image.version = PNG_IMAGE_VERSION;
  Image.width = Width;
  Image.height = Height;
  Image.format = Format;
  if (Format & PNG_FORMAT_FLAG_COLORMAP)
    Image.colormap_entries =
        static_cast<uint32_t>(Colormap.size() / PNG_IMAGE_SAMPLE_CHANNELS(Format));
  png_alloc_size_t Size = 0;
  const void* Map = Colormap.empty() ? nullptr : Colormap.data();
  if (!png_image_write_get_memory_size(Image, Size, 0, Samples.data(), 0, Map))
    throw std::runtime_error(Image.message);
  std::vector<uint8_t> Png(Size);
  if (!png_image_write_to_memory(&Image, Png.data(), &Size, 0, Samples.data(), 0, Map))
    throw std::runtime_error(Image.message);
  Png.resize(Size);
  return Png;
}

std::vector<uint8_t> EncodePng(const TBitmap& Picture) {
  return EncodePng(Picture.Width, Picture.Height,
                   Picture.Depth == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB, Picture.Pixels);
}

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
  const std::size_t RowBytes = (static_cast<std::size_t>(Width) * BitCount + 31) / 32 * 4;
  for (int Stored = 0; Stored < Height; Stored++) {
    const int Y = TopDown ? Stored : Height - 1 - Stored;
    std::vector<uint8_t> Row(RowBytes);
    for (int X = 0; X < Width; X++) {
      const uint32_t Value = Values[static_cast<std::size_t>(Y) * Width + X];
      if (BitCount <= 8) {
        const int Bit = X * BitCount;
        Row[Bit / 8] |= static_cast<uint8_t>(Value << (8 - BitCount - Bit % 8));
      } else {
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
  const int StoredHeight = Icon ? 2 * Draft.Height : Draft.Height;
  std::vector<uint8_t> Bytes(Draft.HeaderSize);
  PutU32(Bytes, 0, Draft.HeaderSize);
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
  if (Draft.HeaderSize == 40)
    for (uint32_t Mask : Draft.Masks) AppendU32(Bytes, Mask);
  for (uint32_t Colour : Draft.Palette) {
    AppendU32(Bytes, Colour);
    if (Draft.HeaderSize == 12) Bytes.pop_back();
  }
  if (Draft.RunLengthData.empty()) {
    AppendRows(Bytes, Draft.Width, Height, Draft.Height < 0, Draft.BitCount, Draft.Values);
  } else {
    if (Draft.HeaderSize > 12) PutU32(Bytes, 20, static_cast<uint32_t>(Draft.RunLengthData.size()));
    Bytes.insert(Bytes.end(), Draft.RunLengthData.begin(), Draft.RunLengthData.end());
  }
  if (Icon) {
    std::vector<uint32_t> Mask(Draft.Transparent.begin(), Draft.Transparent.end());
    AppendRows(Bytes, Draft.Width, Height, false, 1, Mask);
  }
  return Bytes;
}

std::vector<uint8_t> MakeBmp(const TDibDraft& Draft) {
  std::vector<uint8_t> Dib = MakeDib(Draft);
  const std::size_t PaletteBytes = Draft.Palette.size() * (Draft.HeaderSize == 12 ? 3 : 4);
  const std::size_t MaskBytes = Draft.HeaderSize == 40 ? Draft.Masks.size() * 4 : 0;
  std::vector<uint8_t> Bytes(14);
  Bytes[0] = 'B', Bytes[1] = 'M';
  PutU32(Bytes, 2, static_cast<uint32_t>(14 + Dib.size()));
  PutU32(Bytes, 10, static_cast<uint32_t>(14 + Draft.HeaderSize + MaskBytes + PaletteBytes));
  Bytes.insert(Bytes.end(), Dib.begin(), Dib.end());
  return Bytes;
}

std::vector<uint8_t> MakeIco(const std::vector<TIconImage>& Images) {
  std::vector<uint8_t> Bytes(6 + 16 * Images.size());
  PutU16(Bytes, 2, 1);
  PutU16(Bytes, 4, static_cast<uint32_t>(Images.size()));
  for (std::size_t Index = 0; Index < Images.size(); Index++) {
    const TIconImage& Image = Images[Index];
    const std::size_t Entry = 6 + 16 * Index;
    Bytes[Entry] = static_cast<uint8_t>(Image.Width);  // 256 is written as 0
    Bytes[Entry + 1] = static_cast<uint8_t>(Image.Height);
    PutU16(Bytes, Entry + 4, 1);
    PutU16(Bytes, Entry + 6, Image.BitCount);
    PutU32(Bytes, Entry + 8, static_cast<uint32_t>(Image.Data.size()));
    PutU32(Bytes, Entry + 12, static_cast<uint32_t>(Bytes.size()));
    Bytes.insert(Bytes.end(), Image.Data.begin(), Image.Data.end());
  }
  return Bytes;
}
