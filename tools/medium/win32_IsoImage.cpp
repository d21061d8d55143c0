// The image is made by Windows' file-system image component (IMAPI2FS), reached through
// its automation interface, so that no declarations of its own interfaces are needed.
// Wine has no such component: there, and on a Windows without it, the author is told
// what to do instead.
#include "win32_Com.h"
#include "win32_ErrorText.h"
// After windows.h, which it needs.
#include <oleauto.h>

#include <string>
#include <vector>

#include "UIsoImage.h"
#include "win32_WideText.h"

namespace {

// CLSID_MsftFileSystemImage.
const CLSID FileSystemImageClass = {
    0x2C941FC5, 0x975B, 0x59BE, {0xA9, 0x60, 0x9A, 0x2A, 0x26, 0x28, 0x53, 0xA5}};
// FsiFileSystemISO9660 | FsiFileSystemJoliet.
constexpr long Iso9660AndJoliet = 1 | 2;

const char* const WhatToDoInstead =
    "this Windows cannot make ISO images (its image component, IMAPI2, is missing); "
    "build the folder with menutool medium SOURCE OUT and burn OUT with your disc "
    "program, or run menutool medium --iso on Linux (it uses xorriso)";

// A VARIANT that clears itself.
struct TVariant {
  VARIANT Value;
  TVariant() { VariantInit(&Value); }
  ~TVariant() { VariantClear(&Value); }
  TVariant(const TVariant&) = delete;
  TVariant& operator=(const TVariant&) = delete;
};

// Calls the member Name of Object. Arguments are in the order of the
// member's declaration; a property put names its one argument as the new value.
HRESULT CallByName(IDispatch* Object, const wchar_t* Name, WORD Kind,
                   std::vector<VARIANT> Arguments, VARIANT* Result) {
  DISPID Member = 0;
  LPOLESTR Names[] = {const_cast<LPOLESTR>(Name)};
  HRESULT Status = Object->GetIDsOfNames(IID_NULL, Names, 1, LOCALE_USER_DEFAULT, &Member);
  if (FAILED(Status)) return Status;
  std::vector<VARIANT> Reversed(Arguments.rbegin(), Arguments.rend());  // as IDispatch takes them
  DISPID PutName = DISPID_PROPERTYPUT;
  DISPPARAMS Parameters = {Reversed.data(), nullptr, static_cast<UINT>(Reversed.size()), 0};
  if (Kind == DISPATCH_PROPERTYPUT) {
    Parameters.rgdispidNamedArgs = &PutName;
    Parameters.cNamedArgs = 1;
  }
  return Object->Invoke(Member, IID_NULL, LOCALE_USER_DEFAULT, Kind, &Parameters, Result, nullptr,
                        nullptr);
}

VARIANT LongArgument(long Value) {
  VARIANT Argument;
  VariantInit(&Argument);
  Argument.vt = VT_I4;
  Argument.lVal = Value;
  return Argument;
}

// The BSTR belongs to the caller's TVariant.
VARIANT TextArgument(TVariant& Holder, const std::string& Text) {
  Holder.Value.vt = VT_BSTR;
  Holder.Value.bstrVal = SysAllocString(Utf8ToWide(Text).c_str());
  return Holder.Value;
}

VARIANT BoolArgument(bool Value) {
  VARIANT Argument;
  VariantInit(&Argument);
  Argument.vt = VT_BOOL;
  Argument.boolVal = Value ? VARIANT_TRUE : VARIANT_FALSE;
  return Argument;
}

// The image of Folder described: ISO 9660 and Joliet, the volume name, no size limit.
HRESULT DescribeImage(IDispatch* Image, const std::string& Folder, const std::string& VolumeId) {
  TVariant Name, Source, Root;
  HRESULT Status = CallByName(Image, L"FileSystemsToCreate", DISPATCH_PROPERTYPUT,
                              {LongArgument(Iso9660AndJoliet)}, nullptr);
  if (SUCCEEDED(Status))
    Status = CallByName(Image, L"VolumeName", DISPATCH_PROPERTYPUT, {TextArgument(Name, VolumeId)},
                        nullptr);
  if (SUCCEEDED(Status))
    Status =
        CallByName(Image, L"FreeMediaBlocks", DISPATCH_PROPERTYPUT, {LongArgument(0)}, nullptr);
  if (SUCCEEDED(Status)) Status = CallByName(Image, L"Root", DISPATCH_PROPERTYGET, {}, &Root.Value);
  if (SUCCEEDED(Status) && Root.Value.vt != VT_DISPATCH) Status = E_NOINTERFACE;
  // The folder's contents at the image's root, not the folder itself.
  if (SUCCEEDED(Status))
    Status = CallByName(Root.Value.pdispVal, L"AddTree", DISPATCH_METHOD,
                        {TextArgument(Source, Folder), BoolArgument(false)}, nullptr);
  return Status;
}

// The finished image's stream, ready to be read from its start.
HRESULT ResultStream(IDispatch* Image, TComPointer<IStream>& Stream) {
  TVariant Result, Data;
  HRESULT Status = CallByName(Image, L"CreateResultImage", DISPATCH_METHOD, {}, &Result.Value);
  if (SUCCEEDED(Status) && Result.Value.vt != VT_DISPATCH) Status = E_NOINTERFACE;
  if (SUCCEEDED(Status))
    Status =
        CallByName(Result.Value.pdispVal, L"ImageStream", DISPATCH_PROPERTYGET, {}, &Data.Value);
  if (SUCCEEDED(Status) && Data.Value.vt != VT_UNKNOWN && Data.Value.vt != VT_DISPATCH)
    Status = E_NOINTERFACE;
  if (SUCCEEDED(Status)) Status = Data.Value.punkVal->QueryInterface(IID_IStream, Stream.OutVoid());
  return Status;
}

// Copies Stream into the new file ImageFile; removes it when the copy fails.
bool CopyToFile(IStream* Stream, const std::string& ImageFile, std::string& Problem) {
  const std::wstring Name = Utf8ToWide(ImageFile);
  const HANDLE File = CreateFileW(Name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (File == INVALID_HANDLE_VALUE) {
    Problem = "cannot create '" + ImageFile + "': " + SystemErrorText(GetLastError());
    return false;
  }
  std::vector<BYTE> Buffer(1 << 20);
  ULONG Read = 0;
  HRESULT Status = S_OK;
  bool Written = true;
  while (
      Written &&
      SUCCEEDED(Status = Stream->Read(Buffer.data(), static_cast<ULONG>(Buffer.size()), &Read)) &&
      Read > 0) {
    DWORD Done = 0;
    Written = WriteFile(File, Buffer.data(), Read, &Done, nullptr) && Done == Read;
  }
  Written = CloseHandle(File) && Written && SUCCEEDED(Status);
  if (Written) return true;
  DeleteFileW(Name.c_str());
  Problem = "cannot write '" + ImageFile + "'";
  return false;
}

}  // namespace

bool WriteIsoImage(const std::string& Folder, const std::string& ImageFile,
                   const std::string& VolumeId, std::string& Problem) {
  TComScope Com;
  TComPointer<IDispatch> Image;
  if (FAILED(CoCreateInstance(FileSystemImageClass, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                              Image.OutVoid()))) {
    Problem = WhatToDoInstead;
    return false;
  }
  TComPointer<IStream> Stream;
  HRESULT Status = DescribeImage(Image.Get(), Folder, VolumeId);
  if (SUCCEEDED(Status)) Status = ResultStream(Image.Get(), Stream);
  if (FAILED(Status)) {
    Problem = "the system's image component failed (" + HresultText(Status) + ")";
    return false;
  }
  return CopyToFile(Stream.Get(), ImageFile, Problem);
}
