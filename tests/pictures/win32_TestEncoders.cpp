// The test pictures on Windows: JPEG and PNG through the imaging component's encoders,
// metafiles through GDI's recording.
#include <windows.h>
// Defines the imaging GUIDs here instead of taking them from a library.
#include <initguid.h>
#include <wincodec.h>

#include <stdexcept>

#include "PictureWriters.h"

namespace {

// Success codes such as S_FALSE pass; any failure throws with the step's name.
void Check(HRESULT Result, const char* What) {
  if (FAILED(Result)) throw std::runtime_error(std::string("cannot ") + What);
}

// Releases a COM interface at the end of the scope.
template <typename T>
struct TReleased {
  T* Pointer = nullptr;
  // Releases only what a call filled in, so a Check that throws before an object exists leaves
  // nothing to release, and what does exist is released during unwinding.
  ~TReleased() {
    if (Pointer) Pointer->Release();
  }
  T* operator->() const { return Pointer; }
  // Gives COM creation calls the pointer's address, so the new interface is written straight into
  // Pointer.
  void** Out() { return reinterpret_cast<void**>(&Pointer); }
};

std::vector<uint8_t> Encode(const TBitmap& Picture, const GUID& Container) {
  // On a thread where COM is already started this returns S_FALSE, which passes Check and is still
  // balanced by the CoUninitialize below.
  Check(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), "start COM");
  std::vector<uint8_t> Encoded;
  {
    TReleased<IWICImagingFactory> Factory;
    TReleased<IStream> Stream;
    TReleased<IWICBitmapEncoder> Encoder;
    TReleased<IWICBitmapFrameEncode> Frame;
    Check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                           IID_IWICImagingFactory, Factory.Out()),
          "make the imaging factory");
    // With no memory handle and TRUE, the stream allocates memory of its own and frees it on
    // release, so the bytes are copied out inside this scope.
    Check(CreateStreamOnHGlobal(nullptr, TRUE, reinterpret_cast<IStream**>(Stream.Out())),
          "make a stream");
    Check(Factory->CreateEncoder(Container, nullptr,
                                 reinterpret_cast<IWICBitmapEncoder**>(Encoder.Out())),
          "make the encoder");
    // WIC needs this order: the encoder is initialized, then a frame is made and sized and given
    // its format before its pixels, and the frame is committed before the encoder.
    Check(Encoder->Initialize(Stream.Pointer, WICBitmapEncoderNoCache), "start encoding");
    Check(Encoder->CreateNewFrame(reinterpret_cast<IWICBitmapFrameEncode**>(Frame.Out()), nullptr),
          "make a frame");
    Check(Frame->Initialize(nullptr), "start the frame");
    Check(Frame->SetSize(Picture.Width, Picture.Height), "size the frame");
    // The encoders take blue first; a PNG with alpha keeps it.
    WICPixelFormatGUID Format =
        Picture.Depth == 4 ? GUID_WICPixelFormat32bppBGRA : GUID_WICPixelFormat24bppBGR;
    Check(Frame->SetPixelFormat(&Format), "set the pixel format");
    // Swaps the first and third byte of each pixel on a copy: red 0x10, green 0x20, blue 0x30
    // become 0x30, 0x20, 0x10. With Depth 4 the alpha byte stays fourth.
    std::vector<uint8_t> Bgr(Picture.Pixels);
    for (std::size_t Pixel = 0; Pixel < Bgr.size(); Pixel += Picture.Depth)
      std::swap(Bgr[Pixel], Bgr[Pixel + 2]);
    // Rows are packed with no padding: width 5 at depth 3 gives 15 bytes.
    const UINT Stride = static_cast<UINT>(Picture.Width * Picture.Depth);
    Check(Frame->WritePixels(Picture.Height, Stride, static_cast<UINT>(Bgr.size()), Bgr.data()),
          "write the pixels");
    Check(Frame->Commit(), "finish the frame");
    Check(Encoder->Commit(), "finish the picture");
    HGLOBAL Memory = nullptr;
    Check(GetHGlobalFromStream(Stream.Pointer, &Memory), "read the stream");
    STATSTG Status{};
    // The global block can be larger than what was written, so the stream's size sets how many
    // bytes are copied.
    Check(Stream->Stat(&Status, STATFLAG_NONAME), "size the stream");
    const auto* Bytes = static_cast<const uint8_t*>(GlobalLock(Memory));
    Encoded.assign(Bytes, Bytes + Status.cbSize.QuadPart);
    GlobalUnlock(Memory);
  }
  CoUninitialize();
  return Encoded;
}

// Colour is 0xRRGGBB, and RGB repacks it into COLORREF's order.
COLORREF ColourRef(uint32_t Colour) {
  return RGB(Colour >> 16 & 0xFF, Colour >> 8 & 0xFF, Colour & 0xFF);
}

void FillHalves(HDC Canvas, int Width, int Height, uint32_t Left, uint32_t Right) {
  // Width / 2 rounds down and RECT's right edge is exclusive, so width 5 paints columns 0–1 left
  // and 2–4 right.
  const RECT Halves[] = {{0, 0, Width / 2, Height}, {Width / 2, 0, Width, Height}};
  for (int Half = 0; Half < 2; Half++) {
    HBRUSH Brush = CreateSolidBrush(ColourRef(Half == 0 ? Left : Right));
    FillRect(Canvas, &Halves[Half], Brush);
    DeleteObject(Brush);
  }
}

}  // namespace

std::vector<uint8_t> EncodeJpeg(const TBitmap& Picture, bool) {
  return Encode(Picture, GUID_ContainerFormatJpeg);
}

std::vector<uint8_t> EncodePng(const TBitmap& Picture) {
  return Encode(Picture, GUID_ContainerFormatPng);
}

std::vector<uint8_t> MakeEnhancedMetafile(int Width, int Height, uint32_t Left, uint32_t Right) {
  // With no reference device and no frame rectangle, the recording's bounds come from what is
  // drawn.
  HDC Canvas = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
  if (!Canvas) throw std::runtime_error("cannot record a metafile");
  FillHalves(Canvas, Width, Height, Left, Right);
  HENHMETAFILE Metafile = CloseEnhMetaFile(Canvas);
  // The first call, with no buffer, returns the size; the second fills the buffer.
  std::vector<uint8_t> Bytes(GetEnhMetaFileBits(Metafile, 0, nullptr));
  GetEnhMetaFileBits(Metafile, static_cast<UINT>(Bytes.size()), Bytes.data());
  DeleteEnhMetaFile(Metafile);
  return Bytes;
}

std::vector<uint8_t> MakeWindowsMetafile(int Width, int Height, uint32_t Left, uint32_t Right) {
  HDC Canvas = CreateMetaFileA(nullptr);
  if (!Canvas) throw std::runtime_error("cannot record a metafile");
  // Records the extent so that playback maps Width x Height units onto the target.
  SetWindowExtEx(Canvas, Width, Height, nullptr);
  FillHalves(Canvas, Width, Height, Left, Right);
  HMETAFILE Metafile = CloseMetaFile(Canvas);
  std::vector<uint8_t> Records(GetMetaFileBitsEx(Metafile, 0, nullptr));
  GetMetaFileBitsEx(Metafile, static_cast<UINT>(Records.size()), Records.data());
  DeleteMetaFile(Metafile);

  // The placeable header: key, handle, bounding box, units per inch, reserved, checksum.
  std::vector<uint8_t> Bytes(22);
  // The handle, left, top and reserved fields stay zero from the vector's initialization.
  PutU32(Bytes, 0, 0x9AC6CDD7);
  PutU16(Bytes, 10, Width);
  PutU16(Bytes, 12, Height);
  // At 96 units per inch, a picture 192 units wide plays two inches wide.
  PutU16(Bytes, 14, 96);
  uint16_t Checksum = 0;
  // XOR of the ten little-endian 16-bit words in bytes 0 to 19, which are everything before the
  // checksum.
  for (std::size_t Word = 0; Word < 20; Word += 2) Checksum ^= Bytes[Word] | Bytes[Word + 1] << 8;
  PutU16(Bytes, 20, Checksum);
  Bytes.insert(Bytes.end(), Records.begin(), Records.end());
  return Bytes;
}
