// Icon files: a directory of images, each a bitmap with a transparency mask or a
// whole PNG file. We show the largest.
#include <algorithm>

#include "PictureFormats.h"

namespace {

bool IsPng(TBytes Image) {
  static const uint8_t Signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  return Image.size() >= sizeof Signature &&
         std::equal(std::begin(Signature), std::end(Signature), Image.begin());
}

void AddOpaqueAlpha(TBitmap& Picture) {
  if (Picture.Depth == 4) return;
  std::vector<uint8_t> Rgba;
  Rgba.reserve(Picture.Pixels.size() / 3 * 4);
  for (std::size_t Pixel = 0; Pixel < Picture.Pixels.size(); Pixel += 3)
    Rgba.insert(Rgba.end(),
                {Picture.Pixels[Pixel], Picture.Pixels[Pixel + 1], Picture.Pixels[Pixel + 2], 255});
  Picture.Pixels = std::move(Rgba);
  Picture.Depth = 4;
}

bool AnyAlpha(const TBitmap& Picture) {
  for (std::size_t Alpha = 3; Alpha < Picture.Pixels.size(); Alpha += 4)
    if (Picture.Pixels[Alpha] != 0) return true;
  return false;
}

// The mask holds one bit a pixel, set where the icon is transparent.
void ApplyMask(TBytes Image, std::size_t MaskOffset, const TDibHeader& Header, TBitmap& Picture) {
  const std::size_t RowBytes = DibRowBytes(Header.Width, 1);
  for (int Stored = 0; Stored < Header.Height; Stored++) {
    const int Y = Header.TopDown ? Stored : Header.Height - 1 - Stored;
    const uint8_t* Row = &Image[MaskOffset + Stored * RowBytes];
    for (int X = 0; X < Header.Width; X++) {
      const bool Transparent = Row[X / 8] >> (7 - X % 8) & 1;
      Picture.Pixels[(static_cast<std::size_t>(Y) * Header.Width + X) * 4 + 3] =
          Transparent ? 0 : 255;
    }
  }
}

// A bitmap image of an icon: its header gives the height of colour and mask together.
bool DecodeIconBitmap(TBytes Image, TBitmap& Picture, std::string& Problem) {
  TDibHeader Header;
  if (!ReadDibHeader(Image, 0, Header, Problem)) return false;
  // The mask follows the colour rows, so they must have the size of uncompressed ones.
  if (Header.RunLength) {
    Problem = "an icon image is run-length compressed";
    return false;
  }
  Header.Height /= 2;
  if (Header.Height == 0) {
    Problem = "an icon image has no pixels";
    return false;
  }
  // 32-bit icons keep their alpha in the fourth byte, without saying so.
  if (Header.BitCount == 32 && Header.Masks[3] == 0) Header.Masks[3] = 0xFF000000;
  if (!ReadDibPixels(Image, Header.End, Header, Picture, Problem)) return false;
  // Older 32-bit icons leave that byte 0 and rely on the mask like the others.
  if (Picture.Depth == 4 && AnyAlpha(Picture)) return true;
  AddOpaqueAlpha(Picture);
  const std::size_t MaskOffset =
      Header.End + DibRowBytes(Header.Width, Header.BitCount) * Header.Height;
  if (!Fits(Image, MaskOffset,
            static_cast<uint64_t>(DibRowBytes(Header.Width, 1)) * Header.Height)) {
    Problem = "the icon's transparency mask runs past the end of the file";
    return false;
  }
  ApplyMask(Image, MaskOffset, Header, Picture);
  return true;
}

}  // namespace

bool DecodeIco(TBytes File, TBitmap& Picture, std::string& Problem) {
  if (File.size() < IconDirectoryHeaderSize || ReadU16(File, 0) != 0 || ReadU16(File, 2) != 1) {
    Problem = "not an icon file";
    return false;
  }
  const std::size_t Count = ReadU16(File, 4);
  if (Count == 0) {
    Problem = "the icon holds no images";
    return false;
  }
  if (!Fits(File, IconDirectoryHeaderSize, Count * IconEntrySize)) {
    Problem = "the icon directory runs past the end of the file";
    return false;
  }
  const std::size_t Entry = IconDirectoryHeaderSize + LargestIconEntry(File, Count) * IconEntrySize;
  const uint32_t Size = ReadU32(File, Entry + 8), Offset = ReadU32(File, Entry + 12);
  if (!Fits(File, Offset, Size)) {
    Problem = "an icon image runs past the end of the file";
    return false;
  }
  const TBytes Image = File.subspan(Offset, Size);
  return IsPng(Image) ? DecodePng(Image, Picture, Problem)
                      : DecodeIconBitmap(Image, Picture, Problem);
}
