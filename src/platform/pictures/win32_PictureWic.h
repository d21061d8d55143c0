// JPEG decoding through the Windows Imaging Component, at the level of one decoded
// frame, so that a test can hand it a frame of its own.
#pragma once

#include "win32_Windows.h"
// After windows.h, which it needs.
#include <wincodec.h>

#include <string>

#include "Picture.h"

// The interface through which a JPEG frame decodes at a reduced DCT scale; MinGW's
// headers lack it, so it is declared here as the imaging component documents it.
struct ISourceTransform : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE CopyPixels(const WICRect* Area, UINT Width, UINT Height,
                                               WICPixelFormatGUID* Format,
                                               WICBitmapTransformOptions Transform, UINT Stride,
                                               UINT BufferSize, BYTE* Buffer) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetClosestSize(UINT* Width, UINT* Height) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetClosestPixelFormat(WICPixelFormatGUID* Format) = 0;
  virtual HRESULT STDMETHODCALLTYPE DoesSupportTransform(WICBitmapTransformOptions Transform,
                                                         BOOL* Supported) = 0;
};
extern const GUID IID_SourceTransform;

// Frame's pixels as RGB rows. A frame much larger than FitWidth x FitHeight comes out
// reduced by 2, 4 or 8, never below that size, as libjpeg reduces it: decoded at that
// scale by the decoder itself where it can (the system's JPEG decoder can; Wine's
// cannot), else decoded whole and reduced band by band. On failure returns false with
// Problem set.
bool DecodeJpegFrame(IWICImagingFactory* Factory, IWICBitmapFrameDecode* Frame, int FitWidth,
                     int FitHeight, TBitmap& Picture, std::string& Problem);
