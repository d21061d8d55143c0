/*
 * Encodes a packed RGB bitmap as a PNG file through the Windows Imaging Component. The bytes are
 * swapped to BGR, one frame is written through a file stream, and the file is deleted when any
 * step fails. COM is held by a TComScope for the call.
 */
#include "win32_Windows.h"
// Defines the imaging GUIDs here instead of taking them from a library.
#include <initguid.h>
#include <wincodec.h>

#include <vector>

#include "UPngFile.h"
#include "win32_Com.h"
#include "win32_WideText.h"

namespace {

// The rows as the encoder's 24-bit format has them: blue, green, red.
std::vector<BYTE> BgrRows(const TBitmap& Picture) {
  std::vector<BYTE> Rows(Picture.Pixels.begin(), Picture.Pixels.end());
  // Swaps the first and third byte of each 3-byte pixel; the Index + 2 bound skips a trailing
  // partial pixel, so 7 bytes swap only at 0 and 3.
  for (std::size_t Index = 0; Index + 2 < Rows.size(); Index += 3)
    std::swap(Rows[Index], Rows[Index + 2]);
  return Rows;
}

// One frame, 24 bits a pixel, encoded into Stream; "" when done.
std::string Encode(IWICImagingFactory* Factory, IWICStream* Stream, const TBitmap& Picture) {
  TComPointer<IWICBitmapEncoder> Encoder;
  TComPointer<IWICBitmapFrameEncode> Frame;
  HRESULT Result = Factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, Encoder.Out());
  if (FAILED(Result)) return "the system has no PNG encoder";
  Result = Encoder->Initialize(Stream, WICBitmapEncoderNoCache);
  // Each step runs only while Result is a success, so the first failure skips the rest and ends in
  // the generic message.
  if (SUCCEEDED(Result)) Result = Encoder->CreateNewFrame(Frame.Out(), nullptr);
  if (SUCCEEDED(Result)) Result = Frame->Initialize(nullptr);
  if (SUCCEEDED(Result)) Result = Frame->SetSize(Picture.Width, Picture.Height);
  WICPixelFormatGUID Format = GUID_WICPixelFormat24bppBGR;
  if (SUCCEEDED(Result)) Result = Frame->SetPixelFormat(&Format);
  // SetPixelFormat may change Format to the nearest one the encoder takes; any format but 24-bit
  // BGR would misread the rows, so it counts as a failure.
  if (SUCCEEDED(Result) && !IsEqualGUID(Format, GUID_WICPixelFormat24bppBGR)) Result = E_FAIL;
  std::vector<BYTE> Rows = BgrRows(Picture);
  // A row is Width*3 bytes with no padding: 100 pixels give a stride of 300.
  const UINT Stride = static_cast<UINT>(Picture.Width) * 3;
  if (SUCCEEDED(Result))
    Result =
        Frame->WritePixels(Picture.Height, Stride, static_cast<UINT>(Rows.size()), Rows.data());
  if (SUCCEEDED(Result)) Result = Frame->Commit();
  if (SUCCEEDED(Result)) Result = Encoder->Commit();
  return SUCCEEDED(Result) ? "" : "the picture could not be encoded";
}

// The file is open only within this function, so that it can be removed after.
std::string WriteTo(const std::wstring& FileName, const TBitmap& Picture) {
  TComPointer<IWICImagingFactory> Factory;
  TComPointer<IWICStream> Stream;
  if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                              IID_IWICImagingFactory, Factory.OutVoid())))
    return "the system's imaging component is not available";
  if (FAILED(Factory->CreateStream(Stream.Out())) ||
      FAILED(Stream->InitializeFromFilename(FileName.c_str(), GENERIC_WRITE)))
    return "the file cannot be opened for writing";
  return Encode(Factory.Get(), Stream.Get(), Picture);
}

}  // namespace

std::string WritePngFile(const std::string& FileName, const TBitmap& Picture) {
  // Only 3 bytes a pixel and a nonzero size are encoded; anything else fails before COM is
  // started.
  if (Picture.Depth != 3 || Picture.Width <= 0 || Picture.Height <= 0)
    return "the picture could not be encoded";
  TComScope Com;
  const std::wstring WideName = Utf8ToWide(FileName);
  const std::string Problem = WriteTo(WideName, Picture);
  if (!Problem.empty()) DeleteFileW(WideName.c_str());
  return Problem;
}
