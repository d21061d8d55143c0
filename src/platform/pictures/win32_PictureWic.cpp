// BMP, JPEG, PNG and icons through the Windows Imaging Component: the system's own
// decoders, so nothing is shipped with the launcher. The pixels come out as the other
// readers give them: RGB, or RGBA where the format can be transparent, and a JPEG much
// larger than the size it is shown at comes out reduced by 2, 4 or 8 as libjpeg gives it.
#include "win32_ErrorText.h"
#include "win32_Windows.h"
// Defines the imaging GUIDs here instead of taking them from a library.
#include <initguid.h>
#include <wincodec.h>

#include <algorithm>
#include <cstdio>
#include <new>
#include <string_view>

#include "PictureFormats.h"
#include "win32_Com.h"
#include "win32_PictureWic.h"

namespace {

struct TFormat {
  const char* Name;
  const char* FileKind;
  const GUID& Container;
  std::string_view Signature;  // how every file of the format starts
};

using namespace std::string_view_literals;
const TFormat Bmp{"BMP", "a BMP file", GUID_ContainerFormatBmp, "BM"sv};
const TFormat Jpeg{"JPEG", "a JPEG file", GUID_ContainerFormatJpeg, "\xFF\xD8"sv};
const TFormat Png{"PNG", "a PNG file", GUID_ContainerFormatPng, "\x89PNG\r\n\x1A\n"sv};
const TFormat Ico{"icon", "an icon file", GUID_ContainerFormatIco, "\0\0\1\0"sv};

bool StartsWithSignature(TBytes File, const TFormat& Format) {
  return File.size() >= Format.Signature.size() &&
         std::equal(
             Format.Signature.begin(), Format.Signature.end(), File.begin(),
             [](char Expected, uint8_t Byte) { return static_cast<uint8_t>(Expected) == Byte; });
}

// What a failed imaging call means for the user; running out of memory is reported by
// LoadPicture as such.
std::string ProblemOf(HRESULT Result, const TFormat& Format) {
  if (Result == E_OUTOFMEMORY) throw std::bad_alloc();
  return std::string("damaged ") + Format.Name + " data (error " + HresultText(Result) + ")";
}

// Whether pixels of Format can be transparent, so that the picture keeps its alpha.
bool HasAlpha(IWICImagingFactory* Factory, const WICPixelFormatGUID& Format) {
  TComPointer<IWICComponentInfo> Component;
  TComPointer<IWICPixelFormatInfo2> Info;
  BOOL Transparent = FALSE;
  return SUCCEEDED(Factory->CreateComponentInfo(Format, Component.Out())) &&
         SUCCEEDED(Component->QueryInterface(IID_IWICPixelFormatInfo2, Info.OutVoid())) &&
         SUCCEEDED(Info->SupportsTransparency(&Transparent)) && Transparent;
}

// The reductions a JPEG decoder offers, largest first.
constexpr UINT Reductions[] = {8, 4, 2};

// A side of Side pixels reduced by Factor, as libjpeg rounds it.
UINT Reduced(UINT Side, UINT Factor) {
  return Side / Factor + (Side % Factor != 0);
}

// The largest reduction at which a picture of Width x Height still covers FitWidth x
// FitHeight, so that a large photo is not kept whole only to be shrunk; 1 when none
// does or no fit size is given.
UINT ReductionFor(UINT Width, UINT Height, int FitWidth, int FitHeight) {
  if (FitWidth <= 0 || FitHeight <= 0) return 1;
  for (UINT Factor : Reductions)
    if (Reduced(Width, Factor) >= static_cast<UINT>(FitWidth) &&
        Reduced(Height, Factor) >= static_cast<UINT>(FitHeight))
      return Factor;
  return 1;
}

// Each Factor x Factor block of the band's BGRA rows (fewer pixels at the right and
// bottom edges) averaged into one pixel of Picture, whose rows from Top / Factor the
// band covers. Top and the band's height are multiples of Factor, except at the bottom.
void ShrinkBand(const uint8_t* Band, UINT Width, UINT Rows, UINT Top, UINT Factor,
                TBitmap& Picture) {
  const std::size_t Depth = Picture.Depth, OutWidth = Picture.Width;
  for (UINT First = 0; First < Rows; First += Factor) {
    const UINT Last = std::min(First + Factor, Rows);
    uint8_t* Out = &Picture.Pixels[(Top + First) / Factor * OutWidth * Depth];
    for (UINT Left = 0; Left < Width; Left += Factor) {
      const UINT Right = std::min(Left + Factor, Width);
      uint32_t Sums[4] = {};
      for (UINT Y = First; Y < Last; Y++)
        for (UINT X = Left; X < Right; X++) {
          const uint8_t* In = Band + (std::size_t{Y} * Width + X) * 4;
          Sums[0] += In[2];
          Sums[1] += In[1];
          Sums[2] += In[0];
          Sums[3] += In[3];
        }
      const uint32_t Count = (Last - First) * (Right - Left);
      for (std::size_t Sample = 0; Sample < Depth; Sample++)
        *Out++ = static_cast<uint8_t>((Sums[Sample] + Count / 2) / Count);
    }
  }
}

// The frame's pixels, decoded whole and converted to 32-bit BGRA, as RGB or RGBA rows
// top to bottom, reduced by Factor. Only JPEG pictures, which have no alpha, are reduced.
bool CopyFrame(IWICImagingFactory* Factory, IWICBitmapFrameDecode* Frame, const TFormat& Format,
               bool KeepAlpha, UINT Factor, TBitmap& Picture, std::string& Problem) {
  UINT Width = 0, Height = 0;
  HRESULT Result = Frame->GetSize(&Width, &Height);
  if (SUCCEEDED(Result) && !CheckPictureSize(Width, Height, Problem)) return false;
  TComPointer<IWICFormatConverter> Converter;
  if (SUCCEEDED(Result)) Result = Factory->CreateFormatConverter(Converter.Out());
  if (SUCCEEDED(Result))
    Result = Converter->Initialize(Frame, GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone,
                                   nullptr, 0.0, WICBitmapPaletteTypeCustom);
  if (FAILED(Result)) {
    Problem = ProblemOf(Result, Format);
    return false;
  }

  Picture.Width = static_cast<int>(Reduced(Width, Factor));
  Picture.Height = static_cast<int>(Reduced(Height, Factor));
  Picture.Depth = KeepAlpha ? 4 : 3;
  Picture.Pixels.resize(std::size_t(Picture.Width) * Picture.Height * Picture.Depth);
  // Copied in bands of rows, so that no second copy of the whole picture is held; a
  // band holds whole blocks of every reduction.
  constexpr UINT BandRows = 64;
  static_assert(BandRows % Reductions[0] == 0);
  const UINT Stride = Width * 4;
  std::vector<uint8_t> Band(std::size_t{Stride} * std::min(BandRows, Height));
  for (UINT Top = 0; Top < Height; Top += BandRows) {
    const UINT Rows = std::min(BandRows, Height - Top);
    const WICRect Area{0, static_cast<INT>(Top), static_cast<INT>(Width), static_cast<INT>(Rows)};
    Result = Converter->CopyPixels(&Area, Stride, Stride * Rows, Band.data());
    if (FAILED(Result)) {
      Problem = ProblemOf(Result, Format);
      return false;
    }
    ShrinkBand(Band.data(), Width, Rows, Top, Factor, Picture);
  }
  return true;
}

// A size and pixel format at which a JPEG decoder decodes natively.
struct TNativeScale {
  UINT Width = 0;
  UINT Height = 0;
  WICPixelFormatGUID Format{};
};

// The smallest size below Width x Height that Transform decodes to natively and that
// still covers FitWidth x FitHeight, in a pixel format we read; false when there is none.
bool ChooseNativeScale(ISourceTransform* Transform, UINT Width, UINT Height, int FitWidth,
                       int FitHeight, TNativeScale& Scale) {
  if (FitWidth <= 0 || FitHeight <= 0) return false;
  Scale.Format = GUID_WICPixelFormat24bppBGR;
  if (FAILED(Transform->GetClosestPixelFormat(&Scale.Format)) ||
      !(IsEqualGUID(Scale.Format, GUID_WICPixelFormat24bppBGR) ||
        IsEqualGUID(Scale.Format, GUID_WICPixelFormat8bppGray)))
    return false;
  for (UINT Factor : Reductions) {
    Scale.Width = Reduced(Width, Factor);
    Scale.Height = Reduced(Height, Factor);
    if (FAILED(Transform->GetClosestSize(&Scale.Width, &Scale.Height))) return false;
    const bool Covers =
        Scale.Width >= static_cast<UINT>(FitWidth) && Scale.Height >= static_cast<UINT>(FitHeight);
    const bool Smaller = Scale.Width <= Width && Scale.Height <= Height &&
                         std::uint64_t{Scale.Width} * Scale.Height < std::uint64_t{Width} * Height;
    if (Covers && Smaller) return true;
  }
  return false;
}

// The picture decoded by Transform at Scale, as RGB rows top to bottom.
bool CopyNative(ISourceTransform* Transform, TNativeScale Scale, TBitmap& Picture,
                std::string& Problem) {
  if (!CheckPictureSize(Scale.Width, Scale.Height, Problem)) return false;
  const bool Gray = IsEqualGUID(Scale.Format, GUID_WICPixelFormat8bppGray);
  const std::size_t Pixels = std::size_t{Scale.Width} * Scale.Height;
  std::vector<uint8_t> Rows(Pixels * (Gray ? 1 : 3));
  // All rows in one call: a decoder asked for a band at a time may start again from
  // the top of the picture for each.
  const UINT Stride = Scale.Width * (Gray ? 1 : 3);
  const HRESULT Result = Transform->CopyPixels(nullptr, Scale.Width, Scale.Height, &Scale.Format,
                                               WICBitmapTransformRotate0, Stride,
                                               static_cast<UINT>(Rows.size()), Rows.data());
  if (FAILED(Result)) {
    Problem = ProblemOf(Result, Jpeg);
    return false;
  }
  if (Gray) {
    std::vector<uint8_t> Rgb(Pixels * 3);
    for (std::size_t Pixel = 0; Pixel < Pixels; Pixel++)
      std::fill_n(&Rgb[Pixel * 3], 3, Rows[Pixel]);
    Rows = std::move(Rgb);
  } else {
    for (std::size_t Pixel = 0; Pixel < Rows.size(); Pixel += 3)
      std::swap(Rows[Pixel], Rows[Pixel + 2]);
  }
  Picture.Width = static_cast<int>(Scale.Width);
  Picture.Height = static_cast<int>(Scale.Height);
  Picture.Depth = 3;
  Picture.Pixels = std::move(Rows);
  return true;
}

// The imaging objects that hold one frame of a file; they go together.
struct TOpenFrame {
  TComPointer<IWICImagingFactory> Factory;
  TComPointer<IWICStream> Stream;
  TComPointer<IWICBitmapDecoder> Decoder;
  TComPointer<IWICBitmapFrameDecode> Frame;
};

bool OpenFrame(TBytes File, const TFormat& Format, TOpenFrame& Open, std::string& Problem) {
  UINT Frames = 0;
  HRESULT Result = CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_IWICImagingFactory, Open.Factory.OutVoid());
  if (FAILED(Result)) {
    Problem = "the system's imaging component is not available";
    return false;
  }
  if (File.size() > MAXDWORD) {
    Problem = "the file is too large";
    return false;
  }
  Result = Open.Factory->CreateStream(Open.Stream.Out());
  if (SUCCEEDED(Result))
    Result = Open.Stream->InitializeFromMemory(const_cast<BYTE*>(File.data()),
                                               static_cast<DWORD>(File.size()));
  // The decoder of the format the extension names, so that another format's file is
  // refused as on every other system.
  if (SUCCEEDED(Result))
    Result = Open.Factory->CreateDecoder(Format.Container, nullptr, Open.Decoder.Out());
  if (SUCCEEDED(Result))
    Result = Open.Decoder->Initialize(Open.Stream.Get(), WICDecodeMetadataCacheOnLoad);
  if (SUCCEEDED(Result)) Result = Open.Decoder->GetFrameCount(&Frames);
  if (SUCCEEDED(Result) && Frames == 0) Result = WINCODEC_ERR_FRAMEMISSING;
  if (SUCCEEDED(Result))
    Result = Open.Decoder->GetFrame(
        // The imaging component gives an icon's frames in directory order.
        &Format == &Ico ? static_cast<UINT>(LargestIconEntry(File, Frames)) : 0, Open.Frame.Out());
  if (FAILED(Result)) {
    Problem = ProblemOf(Result, Format);
    return false;
  }
  return true;
}

bool Decode(TBytes File, const TFormat& Format, int FitWidth, int FitHeight, TBitmap& Picture,
            std::string& Problem) {
  // The decoders say "unknown format" of a damaged file too; the signature tells the two apart.
  if (!StartsWithSignature(File, Format)) {
    Problem = std::string("not ") + Format.FileKind;
    return false;
  }
  TComScope Com;
  TOpenFrame Open;
  if (!OpenFrame(File, Format, Open, Problem)) return false;
  IWICImagingFactory* Factory = Open.Factory.Get();
  IWICBitmapFrameDecode* Frame = Open.Frame.Get();
  if (&Format == &Jpeg)
    return DecodeJpegFrame(Factory, Frame, FitWidth, FitHeight, Picture, Problem);
  WICPixelFormatGUID Pixels{};
  if (const HRESULT Result = Frame->GetPixelFormat(&Pixels); FAILED(Result)) {
    Problem = ProblemOf(Result, Format);
    return false;
  }
  // Icons always keep their transparency, as the mask gives it.
  const bool KeepAlpha = &Format == &Ico || HasAlpha(Factory, Pixels);
  return CopyFrame(Factory, Frame, Format, KeepAlpha, 1, Picture, Problem);
}

}  // namespace

const GUID IID_SourceTransform = {
    0x3B16811B, 0x6A43, 0x4EC9, {0xB7, 0x13, 0x3D, 0x5A, 0x0C, 0x13, 0xB9, 0x40}};

bool DecodeJpegFrame(IWICImagingFactory* Factory, IWICBitmapFrameDecode* Frame, int FitWidth,
                     int FitHeight, TBitmap& Picture, std::string& Problem) {
  UINT Width = 0, Height = 0;
  if (const HRESULT Result = Frame->GetSize(&Width, &Height); FAILED(Result)) {
    Problem = ProblemOf(Result, Jpeg);
    return false;
  }
  TComPointer<ISourceTransform> Transform;
  TNativeScale Scale;
  if (SUCCEEDED(Frame->QueryInterface(IID_SourceTransform, Transform.OutVoid())) &&
      ChooseNativeScale(Transform.Get(), Width, Height, FitWidth, FitHeight, Scale))
    return CopyNative(Transform.Get(), Scale, Picture, Problem);
  return CopyFrame(Factory, Frame, Jpeg, false, ReductionFor(Width, Height, FitWidth, FitHeight),
                   Picture, Problem);
}

bool DecodeBmp(TBytes File, TBitmap& Picture, std::string& Problem) {
  return Decode(File, Bmp, 0, 0, Picture, Problem);
}

bool DecodePng(TBytes File, TBitmap& Picture, std::string& Problem) {
  return Decode(File, Png, 0, 0, Picture, Problem);
}

bool DecodeIco(TBytes File, TBitmap& Picture, std::string& Problem) {
  return Decode(File, Ico, 0, 0, Picture, Problem);
}

namespace {

// Read whole: the imaging component reads from memory, and a file within the size cap
// fits there.
bool ReadWhole(std::FILE* File, std::vector<uint8_t>& Contents) {
  uint8_t Block[65536];
  for (std::size_t Count; (Count = std::fread(Block, 1, sizeof Block, File)) > 0;)
    Contents.insert(Contents.end(), Block, Block + Count);
  return !std::ferror(File);
}

}  // namespace

bool DecodeJpeg(std::FILE* File, int FitWidth, int FitHeight, TBitmap& Picture,
                std::string& Problem) {
  std::vector<uint8_t> Contents;
  return ReadWhole(File, Contents) && Decode(Contents, Jpeg, FitWidth, FitHeight, Picture, Problem);
}
