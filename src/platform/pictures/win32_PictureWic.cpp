// BMP, JPEG, PNG and icons through the Windows Imaging Component: the system's own
// decoders, so nothing is shipped with the launcher. The pixels come out as the other
// readers give them: RGB, or RGBA where the format can be transparent.
#include <windows.h>
// Defines the imaging GUIDs here instead of taking them from a library.
#include <initguid.h>
#include <wincodec.h>

#include <algorithm>
#include <cstdio>
#include <new>
#include <string_view>

#include "PictureFormats.h"

namespace {

// Holds one COM interface and releases it.
template <typename TInterface>
class TComPointer {
 public:
  TComPointer() = default;
  ~TComPointer() {
    if (Pointer) Pointer->Release();
  }
  TComPointer(const TComPointer&) = delete;
  TComPointer& operator=(const TComPointer&) = delete;

  TInterface* operator->() const { return Pointer; }
  TInterface* Get() const { return Pointer; }
  TInterface** Out() { return &Pointer; }
  void** OutVoid() { return reinterpret_cast<void**>(&Pointer); }

 private:
  TInterface* Pointer = nullptr;
};

// COM for the life of the object, unless the thread has it already in another mode:
// the imaging objects work in either.
class TComScope {
 public:
  TComScope() : Result(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
  ~TComScope() {
    if (SUCCEEDED(Result)) CoUninitialize();
  }
  TComScope(const TComScope&) = delete;
  TComScope& operator=(const TComScope&) = delete;

 private:
  HRESULT Result;
};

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
  char Code[16];
  std::snprintf(Code, sizeof Code, "%08lX", static_cast<unsigned long>(Result));
  return std::string("damaged ") + Format.Name + " data (error 0x" + Code + ")";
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

// The frame's pixels, converted to 32-bit BGRA, as RGB or RGBA rows top to bottom.
bool CopyFrame(IWICImagingFactory* Factory, IWICBitmapFrameDecode* Frame, const TFormat& Format,
               bool KeepAlpha, TBitmap& Picture, std::string& Problem) {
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

  Picture.Width = static_cast<int>(Width);
  Picture.Height = static_cast<int>(Height);
  Picture.Depth = KeepAlpha ? 4 : 3;
  Picture.Pixels.resize(std::size_t{Width} * Height * Picture.Depth);
  // Copied in bands of rows, so that no second copy of the whole picture is held.
  constexpr UINT BandRows = 64;
  const UINT Stride = Width * 4;
  std::vector<uint8_t> Band(std::size_t{Stride} * std::min(BandRows, Height));
  uint8_t* Out = Picture.Pixels.data();
  for (UINT Top = 0; Top < Height; Top += BandRows) {
    const UINT Rows = std::min(BandRows, Height - Top);
    const WICRect Area{0, static_cast<INT>(Top), static_cast<INT>(Width), static_cast<INT>(Rows)};
    Result = Converter->CopyPixels(&Area, Stride, Stride * Rows, Band.data());
    if (FAILED(Result)) {
      Problem = ProblemOf(Result, Format);
      return false;
    }
    for (std::size_t In = 0; In < std::size_t{Stride} * Rows; In += 4) {
      *Out++ = Band[In + 2];
      *Out++ = Band[In + 1];
      *Out++ = Band[In];
      if (KeepAlpha) *Out++ = Band[In + 3];
    }
  }
  return true;
}

// The icon directory entry with the most pixels, and of those the one with the most
// colours; the imaging component gives the frames in directory order.
UINT LargestIcon(TBytes File, UINT Frames) {
  constexpr std::size_t HeaderSize = 6, EntrySize = 16;
  UINT Best = 0;
  int64_t BestArea = -1, BestBits = -1;
  for (UINT Entry = 0; Entry < Frames && Fits(File, HeaderSize + Entry * EntrySize, EntrySize);
       Entry++) {
    const std::size_t At = HeaderSize + Entry * EntrySize;
    // The directory gives 0 for a side of 256 pixels.
    const int64_t Area = int64_t{File[At] ? File[At] : 256} * (File[At + 1] ? File[At + 1] : 256);
    const int64_t Bits = ReadU16(File, At + 6);
    if (Area > BestArea || (Area == BestArea && Bits > BestBits)) {
      Best = Entry;
      BestArea = Area;
      BestBits = Bits;
    }
  }
  return Best;
}

bool Decode(TBytes File, const TFormat& Format, TBitmap& Picture, std::string& Problem) {
  // The decoders say "unknown format" of a damaged file too; the signature tells the two apart.
  if (!StartsWithSignature(File, Format)) {
    Problem = std::string("not ") + Format.FileKind;
    return false;
  }
  TComScope Com;
  TComPointer<IWICImagingFactory> Factory;
  TComPointer<IWICStream> Stream;
  TComPointer<IWICBitmapDecoder> Decoder;
  TComPointer<IWICBitmapFrameDecode> Frame;
  UINT Frames = 0;
  HRESULT Result = CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_IWICImagingFactory, Factory.OutVoid());
  if (FAILED(Result)) {
    Problem = "the system's imaging component is not available";
    return false;
  }
  if (File.size() > MAXDWORD) {
    Problem = "the file is too large";
    return false;
  }
  Result = Factory->CreateStream(Stream.Out());
  if (SUCCEEDED(Result))
    Result = Stream->InitializeFromMemory(const_cast<BYTE*>(File.data()),
                                          static_cast<DWORD>(File.size()));
  // The decoder of the format the extension names, so that another format's file is
  // refused as on every other system.
  if (SUCCEEDED(Result)) Result = Factory->CreateDecoder(Format.Container, nullptr, Decoder.Out());
  if (SUCCEEDED(Result)) Result = Decoder->Initialize(Stream.Get(), WICDecodeMetadataCacheOnLoad);
  if (SUCCEEDED(Result)) Result = Decoder->GetFrameCount(&Frames);
  if (SUCCEEDED(Result) && Frames == 0) Result = WINCODEC_ERR_FRAMEMISSING;
  const bool IsIcon = &Format == &Ico;
  if (SUCCEEDED(Result))
    Result = Decoder->GetFrame(IsIcon ? LargestIcon(File, Frames) : 0, Frame.Out());
  WICPixelFormatGUID Pixels{};
  if (SUCCEEDED(Result)) Result = Frame->GetPixelFormat(&Pixels);
  if (FAILED(Result)) {
    Problem = ProblemOf(Result, Format);
    return false;
  }
  // Icons always keep their transparency, as the mask gives it.
  return CopyFrame(Factory.Get(), Frame.Get(), Format, IsIcon || HasAlpha(Factory.Get(), Pixels),
                   Picture, Problem);
}

}  // namespace

bool DecodeBmp(TBytes File, TBitmap& Picture, std::string& Problem) {
  return Decode(File, Bmp, Picture, Problem);
}

bool DecodePng(TBytes File, TBitmap& Picture, std::string& Problem) {
  return Decode(File, Png, Picture, Problem);
}

bool DecodeIco(TBytes File, TBitmap& Picture, std::string& Problem) {
  return Decode(File, Ico, Picture, Problem);
}

bool DecodeJpeg(std::FILE* File, int, int, TBitmap& Picture, std::string& Problem) {
  // Decoded whole: the imaging component reads from memory, and a picture within the
  // size cap fits there.
  std::vector<uint8_t> Contents;
  uint8_t Block[65536];
  for (std::size_t Count; (Count = std::fread(Block, 1, sizeof Block, File)) > 0;)
    Contents.insert(Contents.end(), Block, Block + Count);
  if (std::ferror(File)) return false;
  return Decode(Contents, Jpeg, Picture, Problem);
}
