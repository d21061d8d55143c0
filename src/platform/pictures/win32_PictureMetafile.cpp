// Windows metafiles, drawn by GDI's own playback: enhanced metafiles (EMF) and the
// older Windows metafiles (WMF), with or without the placeable header that gives
// their size.
#include <cstring>

#include "PictureFormats.h"
#include "win32_Windows.h"

namespace {

constexpr uint32_t PlaceableKey = 0x9AC6CDD7;
constexpr std::size_t PlaceableHeaderSize = 22;
constexpr std::size_t EmfSignatureOffset = 40;  // " EMF" in the header record
constexpr uint32_t EmfSignature = 0x464D4520;

class TMetafile {
 public:
  explicit TMetafile(HENHMETAFILE Handle) : Handle(Handle) {}
  ~TMetafile() {
    if (Handle) DeleteEnhMetaFile(Handle);
  }
  TMetafile(const TMetafile&) = delete;
  TMetafile& operator=(const TMetafile&) = delete;
  HENHMETAFILE Get() const { return Handle; }

 private:
  HENHMETAFILE Handle;
};

bool IsEnhanced(TBytes File) {
  return Fits(File, 0, EmfSignatureOffset + 4) && ReadU32(File, 0) == EMR_HEADER &&
         ReadU32(File, EmfSignatureOffset) == EmfSignature;
}

// A Windows metafile turned into an enhanced one. The placeable header, where there is
// one, gives the picture's extent in its own units and their number per inch.
HENHMETAFILE FromWindowsMetafile(TBytes File) {
  METAFILEPICT Extent{};
  const METAFILEPICT* Sized = nullptr;
  TBytes Records = File;
  if (Fits(File, 0, PlaceableHeaderSize) && ReadU32(File, 0) == PlaceableKey) {
    const auto Side = [&](std::size_t From, std::size_t To) {
      return static_cast<int16_t>(ReadU16(File, To)) - static_cast<int16_t>(ReadU16(File, From));
    };
    const int Inch = ReadU16(File, 14);
    if (Inch > 0) {
      // In hundredths of a millimetre: 2540 to the inch.
      Extent.mm = MM_ANISOTROPIC;
      Extent.xExt = MulDiv(Side(6, 10), 2540, Inch);
      Extent.yExt = MulDiv(Side(8, 12), 2540, Inch);
      Sized = &Extent;
    }
    Records = File.subspan(PlaceableHeaderSize);
  }
  if (Records.empty() || Records.size() > MAXUINT) return nullptr;
  return SetWinMetaFileBits(static_cast<UINT>(Records.size()), Records.data(), nullptr, Sized);
}

// The size the metafile gives itself, in pixels of the screen.
void NaturalSize(HENHMETAFILE Metafile, int& Width, int& Height) {
  ENHMETAHEADER Header{};
  if (GetEnhMetaFileHeader(Metafile, sizeof Header, &Header) == 0) return;
  Width = Header.rclBounds.right - Header.rclBounds.left + 1;
  Height = Header.rclBounds.bottom - Header.rclBounds.top + 1;
}

// Plays Metafile into a white bitmap of Width x Height and copies it out as RGB.
bool Draw(HENHMETAFILE Metafile, int Width, int Height, TBitmap& Picture, std::string& Problem) {
  BITMAPINFO Info{};
  Info.bmiHeader.biSize = sizeof Info.bmiHeader;
  Info.bmiHeader.biWidth = Width;
  Info.bmiHeader.biHeight = -Height;  // top row first
  Info.bmiHeader.biPlanes = 1;
  Info.bmiHeader.biBitCount = 32;
  Info.bmiHeader.biCompression = BI_RGB;
  void* Bits = nullptr;
  HDC Screen = GetDC(nullptr);
  HDC Canvas = CreateCompatibleDC(Screen);
  HBITMAP Bitmap = CreateDIBSection(Screen, &Info, DIB_RGB_COLORS, &Bits, nullptr, 0);
  ReleaseDC(nullptr, Screen);
  bool Drawn = false;
  if (Canvas && Bitmap) {
    HGDIOBJ Previous = SelectObject(Canvas, Bitmap);
    RECT Area{0, 0, Width, Height};
    FillRect(Canvas, &Area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    Drawn = PlayEnhMetaFile(Canvas, Metafile, &Area) != 0;
    GdiFlush();
    SelectObject(Canvas, Previous);
  }
  if (Drawn) {
    const auto* Bgrx = static_cast<const uint8_t*>(Bits);
    Picture.Width = Width;
    Picture.Height = Height;
    Picture.Depth = 3;
    Picture.Pixels.resize(std::size_t(Width) * Height * 3);
    for (std::size_t Pixel = 0; Pixel < std::size_t(Width) * Height; Pixel++) {
      Picture.Pixels[Pixel * 3] = Bgrx[Pixel * 4 + 2];
      Picture.Pixels[Pixel * 3 + 1] = Bgrx[Pixel * 4 + 1];
      Picture.Pixels[Pixel * 3 + 2] = Bgrx[Pixel * 4];
    }
  } else {
    Problem = Canvas && Bitmap ? "the metafile cannot be drawn" : "no memory to draw the metafile";
  }
  if (Bitmap) DeleteObject(Bitmap);
  if (Canvas) DeleteDC(Canvas);
  return Drawn;
}

}  // namespace

bool CanDrawMetafiles() {
  return true;
}

bool DrawMetafile(TBytes File, int FitWidth, int FitHeight, TBitmap& Picture,
                  std::string& Problem) {
  if (File.size() > MAXUINT) {
    Problem = "the file is too large";
    return false;
  }
  TMetafile Metafile(IsEnhanced(File)
                         ? SetEnhMetaFileBits(static_cast<UINT>(File.size()), File.data())
                         : FromWindowsMetafile(File));
  if (!Metafile.Get()) {
    Problem = "not a Windows metafile";
    return false;
  }
  // Drawn straight at the size it is shown at, so that its lines stay sharp.
  int Width = FitWidth, Height = FitHeight;
  if (Width <= 0 || Height <= 0) NaturalSize(Metafile.Get(), Width, Height);
  if (!CheckPictureSize(Width, Height, Problem)) return false;
  return Draw(Metafile.Get(), Width, Height, Picture, Problem);
}
