// The JPEG decoding of the Windows edition against a decoder frame of the test's own:
// Wine's JPEG decoder cannot decode at a reduced scale, the system's can, and this frame
// does as the system's documents it, so that both ways are taken here.
#include <gtest/gtest.h>
#include <wincodec.h>
#include <windows.h>

#include <algorithm>

#include "PictureWriters.h"
#include "win32_PictureWic.h"

namespace {

const TColours Quadrants = {0xE02020, 0x20C020, 0x2020E0, 0xF0F0A0};
const TColours GrayQuadrants = {0x404040, 0x808080, 0xC0C0C0, 0xFFFFFF};

// Writes the Area of a picture of Width x Height in four quadrants of Colours, as
// 24-bit BGR or 8-bit gray (the green channel) rows Stride bytes apart.
void FillQuadrants(UINT Width, UINT Height, const TColours& Colours, bool Gray, const WICRect& Area,
                   UINT Stride, BYTE* Buffer) {
  for (INT Y = 0; Y < Area.Height; Y++) {
    BYTE* Out = Buffer + std::size_t(Y) * Stride;
    for (INT X = 0; X < Area.Width; X++) {
      const bool Right = UINT(Area.X + X) >= Width / 2, Bottom = UINT(Area.Y + Y) >= Height / 2;
      const uint32_t Colour = Colours[(Bottom ? 2 : 0) + (Right ? 1 : 0)];
      if (Gray) {
        *Out++ = Colour >> 8 & 0xFF;
      } else {
        *Out++ = Colour & 0xFF;
        *Out++ = Colour >> 8 & 0xFF;
        *Out++ = Colour >> 16 & 0xFF;
      }
    }
  }
}

// A JPEG frame of Width x Height in four quadrants of Colours. Its own pixels are 24-bit
// BGR; as the system's JPEG decoder does, it offers to decode reduced by 2, 4 or 8 in the
// NativeFormat, or, when Reduces is false, at its whole size only.
class TFakeJpegFrame final : public IWICBitmapFrameDecode, public ISourceTransform {
 public:
  UINT Width = 0;
  UINT Height = 0;
  TColours Colours = Quadrants;
  bool Reduces = true;
  WICPixelFormatGUID NativeFormat = GUID_WICPixelFormat24bppBGR;
  HRESULT NativeResult = S_OK;  // what a copy at a reduced scale returns
  UINT NativeWidth = 0;         // the size last copied at a reduced scale
  UINT NativeHeight = 0;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID Id, void** Object) override {
    if (IsEqualGUID(Id, IID_IUnknown) || IsEqualGUID(Id, IID_IWICBitmapSource) ||
        IsEqualGUID(Id, IID_IWICBitmapFrameDecode))
      *Object = static_cast<IWICBitmapFrameDecode*>(this);
    else if (IsEqualGUID(Id, IID_SourceTransform))
      *Object = static_cast<ISourceTransform*>(this);
    else
      *Object = nullptr;
    return *Object ? S_OK : E_NOINTERFACE;
  }
  // Lives on the test's stack.
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }

  HRESULT STDMETHODCALLTYPE GetSize(UINT* OutWidth, UINT* OutHeight) override {
    *OutWidth = Width;
    *OutHeight = Height;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetPixelFormat(WICPixelFormatGUID* Format) override {
    *Format = GUID_WICPixelFormat24bppBGR;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetResolution(double* X, double* Y) override {
    *X = *Y = 96;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE CopyPixels(const WICRect* Area, UINT Stride, UINT,
                                       BYTE* Buffer) override {
    const WICRect Whole{0, 0, INT(Width), INT(Height)};
    FillQuadrants(Width, Height, Colours, false, Area ? *Area : Whole, Stride, Buffer);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE CopyPalette(IWICPalette*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetMetadataQueryReader(IWICMetadataQueryReader**) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE GetColorContexts(UINT, IWICColorContext**, UINT*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE GetThumbnail(IWICBitmapSource**) override { return E_NOTIMPL; }

  // The smallest reduced size that is still at least the size asked for.
  HRESULT STDMETHODCALLTYPE GetClosestSize(UINT* AskedWidth, UINT* AskedHeight) override {
    UINT Factor = Reduces ? 8 : 1;
    while (Factor > 1 &&
           (Reduce(Width, Factor) < *AskedWidth || Reduce(Height, Factor) < *AskedHeight))
      Factor /= 2;
    *AskedWidth = Reduce(Width, Factor);
    *AskedHeight = Reduce(Height, Factor);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetClosestPixelFormat(WICPixelFormatGUID* Format) override {
    *Format = NativeFormat;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DoesSupportTransform(WICBitmapTransformOptions Transform,
                                                 BOOL* Supported) override {
    *Supported = Transform == WICBitmapTransformRotate0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE CopyPixels(const WICRect* Area, UINT ScaledWidth, UINT ScaledHeight,
                                       WICPixelFormatGUID* Format, WICBitmapTransformOptions,
                                       UINT Stride, UINT BufferSize, BYTE* Buffer) override {
    UINT ClosestWidth = ScaledWidth, ClosestHeight = ScaledHeight;
    GetClosestSize(&ClosestWidth, &ClosestHeight);
    const bool Gray = IsEqualGUID(*Format, GUID_WICPixelFormat8bppGray);
    const WICRect Whole{0, 0, INT(ScaledWidth), INT(ScaledHeight)};
    const WICRect Copied = Area ? *Area : Whole;
    if (ClosestWidth != ScaledWidth || ClosestHeight != ScaledHeight ||
        !IsEqualGUID(*Format, NativeFormat) || Stride < UINT(Copied.Width) * (Gray ? 1 : 3) ||
        BufferSize < Stride * UINT(Copied.Height))
      return E_INVALIDARG;
    NativeWidth = ScaledWidth;
    NativeHeight = ScaledHeight;
    if (FAILED(NativeResult)) return NativeResult;
    FillQuadrants(ScaledWidth, ScaledHeight, Colours, Gray, Copied, Stride, Buffer);
    return S_OK;
  }

 private:
  static UINT Reduce(UINT Side, UINT Factor) { return (Side + Factor - 1) / Factor; }
};

class JpegFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    ASSERT_TRUE(
        SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_IWICImagingFactory, reinterpret_cast<void**>(&Factory))));
  }
  void TearDown() override {
    if (Factory) Factory->Release();
    CoUninitialize();
  }

  IWICImagingFactory* Factory = nullptr;
};

TEST_F(JpegFrameTest, ReducesNativelyWhereTheDecoderCanElseByItself) {
  struct TCase {
    const char* Name;
    bool Reduces;
    WICPixelFormatGUID NativeFormat;
    TColours Colours;
    int FitWidth, FitHeight;
    UINT ExpectedNativeWidth;  // 0: not decoded at a reduced scale by the decoder
    int ExpectedWidth, ExpectedHeight;
  };
  const TCase Cases[] = {
      {"colour, 1/8", true, GUID_WICPixelFormat24bppBGR, Quadrants, 100, 75, 101, 101, 76},
      {"colour, 1/4", true, GUID_WICPixelFormat24bppBGR, Quadrants, 150, 75, 201, 201, 151},
      {"gray, 1/2", true, GUID_WICPixelFormat8bppGray, GrayQuadrants, 300, 75, 401, 401, 301},
      {"smaller than the fit size", true, GUID_WICPixelFormat24bppBGR, Quadrants, 900, 700, 0, 802,
       602},
      {"no fit size", true, GUID_WICPixelFormat24bppBGR, Quadrants, 0, 0, 0, 802, 602},
      {"whole size only", false, GUID_WICPixelFormat24bppBGR, Quadrants, 100, 75, 0, 101, 76},
      {"CMYK only", true, GUID_WICPixelFormat32bppCMYK, Quadrants, 100, 75, 0, 101, 76},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TFakeJpegFrame Frame;
    Frame.Width = 802;  // not a multiple of 8: the last blocks are partial
    Frame.Height = 602;
    Frame.Reduces = Case.Reduces;
    Frame.NativeFormat = Case.NativeFormat;
    Frame.Colours = Case.Colours;
    TBitmap Picture;
    std::string Problem;
    ASSERT_TRUE(DecodeJpegFrame(Factory, &Frame, Case.FitWidth, Case.FitHeight, Picture, Problem))
        << Problem;
    EXPECT_EQ(Frame.NativeWidth, Case.ExpectedNativeWidth);
    ASSERT_EQ(Picture.Width, Case.ExpectedWidth);
    ASSERT_EQ(Picture.Height, Case.ExpectedHeight);
    ASSERT_EQ(Picture.Depth, 3);
    // Exact colours, corners included: the decoder is not lossy here.
    const int Right = Picture.Width - 1, Bottom = Picture.Height - 1;
    EXPECT_EQ(PixelAt(Picture, 0, 0), Case.Colours[0]);
    EXPECT_EQ(PixelAt(Picture, Right, 0), Case.Colours[1]);
    EXPECT_EQ(PixelAt(Picture, 0, Bottom), Case.Colours[2]);
    EXPECT_EQ(PixelAt(Picture, Right, Bottom), Case.Colours[3]);
  }
}

TEST_F(JpegFrameTest, FailureOfTheReducedDecodingIsReported) {
  TFakeJpegFrame Frame;
  Frame.Width = 800;
  Frame.Height = 600;
  Frame.NativeResult = WINCODEC_ERR_BADIMAGE;
  TBitmap Picture;
  std::string Problem;
  EXPECT_FALSE(DecodeJpegFrame(Factory, &Frame, 100, 75, Picture, Problem));
  EXPECT_EQ(Problem, "damaged JPEG data (error 0x88982F60)");
}

}  // namespace
