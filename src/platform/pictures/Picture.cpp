#include "Picture.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "PictureFormats.h"
#include "UErrorCode.h"
#include "UUtilities.h"

namespace {

// The largest file we read whole: a picture of MaxPicturePixels as a 32-bit BMP fits.
constexpr uint64_t MaxPictureFileBytes = 256u << 20;

enum TPictureFormat { pfUnknown, pfMetafile, pfBmp, pfJpeg, pfPng, pfIco };

// The text after the last '.' of the file name, empty when it has none.
std::string ExtensionOf(const std::string& Path) {
  std::size_t NameStart = Path.find_last_of("/\\");
  NameStart = NameStart == std::string::npos ? 0 : NameStart + 1;
  std::size_t Dot = Path.rfind('.');
  if (Dot == std::string::npos || Dot < NameStart) return "";
  return Path.substr(Dot + 1);
}

TPictureFormat FormatOfExtension(std::string Extension) {
  Extension = AsciiLowerCase(Extension);
  if (Extension == "bmp") return pfBmp;
  if (Extension == "jpg" || Extension == "jpeg") return pfJpeg;
  if (Extension == "png") return pfPng;
  if (Extension == "ico") return pfIco;
  if (Extension == "emf" || Extension == "wmf") return pfMetafile;
  return pfUnknown;
}

bool Decode(TPictureFormat Format, TBytes File, int FitWidth, int FitHeight, TBitmap& Picture,
            std::string& Problem) {
  if (File.empty()) {
    Problem = "the file is empty";
    return false;
  }
  switch (Format) {
    case pfBmp:
      return DecodeBmp(File, Picture, Problem);
    case pfPng:
      return DecodePng(File, Picture, Problem);
    case pfIco:
      return DecodeIco(File, Picture, Problem);
    case pfMetafile:
      return DrawMetafile(File, FitWidth, FitHeight, Picture, Problem);
    default:
      Problem = "no reader for this format";
      return false;
  }
}

// Opens the JPEG at Path and hands it to Read; false with ErrorMessage set on any failure.
template <typename TRead>
bool ReadJpegFile(const std::string& Path, TRead Read, std::string& ErrorMessage) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> File(OpenFile(Path, "rb"), &std::fclose);
  if (!File) {
    ErrorMessage = "Cannot open file " + Path;
    return false;
  }
  std::string Problem = "the file is empty";
  if (Read(File.get(), Problem)) return true;
  ErrorMessage = std::ferror(File.get()) ? "Cannot read file " + Path
                                         : "Cannot load picture " + Path + ": " + Problem;
  return false;
}

// Decodes the JPEG at Path as it reads it; false with ErrorMessage set on any failure.
bool StreamAndDecodeJpeg(const std::string& Path, uint64_t FileBytes, int FitWidth, int FitHeight,
                         TBitmap& Picture, std::string& ErrorMessage) {
  return ReadJpegFile(
      Path,
      [&](std::FILE* File, std::string& Problem) {
        return FileBytes > 0 && DecodeJpeg(File, FitWidth, FitHeight, Picture, Problem);
      },
      ErrorMessage);
}

// Reads Path whole and decodes it; false with ErrorMessage set on any failure.
bool ReadAndDecode(const std::string& Path, TPictureFormat Format, int FitWidth, int FitHeight,
                   TBitmap& Picture, std::string& ErrorMessage) {
  // Only a regular file is opened, as ReadWholeFile does: a FIFO would wait for ever.
  uint64_t FileBytes = 0;
  if (!RegularFileSize(Path, FileBytes)) {
    ErrorMessage = "Cannot open file " + Path;
    return false;
  }
  if (FileBytes > MaxPictureFileBytes) {
    ErrorMessage = "Cannot load picture " + Path + ": the file is too large (" +
                   std::to_string(FileBytes) + " bytes)";
    return false;
  }
  if (Format == pfJpeg)
    return StreamAndDecodeJpeg(Path, FileBytes, FitWidth, FitHeight, Picture, ErrorMessage);
  std::vector<uint8_t> Contents;
  int32_t ReadResult = ReadWholeFile(Path, Contents);
  if (ReadResult == ecOpenFail) {
    ErrorMessage = "Cannot open file " + Path;
    return false;
  }
  if (ReadResult != ecOk) {
    ErrorMessage = ReadResult == E_OUTOFMEMORY ? "Not enough memory to read file " + Path
                                               : "Cannot read file " + Path;
    return false;
  }
  std::string Problem;
  if (!Decode(Format, Contents, FitWidth, FitHeight, Picture, Problem)) {
    ErrorMessage = "Cannot load picture " + Path + ": " + Problem;
    return false;
  }
  return true;
}

// The last picture decoded, while KeepLastPicture asks for it.
struct TKeptPicture {
  bool Keep = false;
  bool Held = false;
  std::string Path;
  int FitWidth = 0;
  int FitHeight = 0;
  uint64_t Fingerprint = 0;
  TBitmap Picture;
  TBitmap Stretched;  // its last stretch, or nothing
};

TKeptPicture& Kept() {
  static TKeptPicture Picture;
  return Picture;
}

// FNV-1a over the file's bytes, read in blocks and taken eight at a time: a file rewritten within
// the file system's timestamp granularity, with the same size, still tells apart. Only a regular
// file is opened, as ReadAndDecode does.
bool FingerprintOf(const std::string& Path, uint64_t& Fingerprint) {
  uint64_t Size = 0;
  if (!RegularFileSize(Path, Size)) return false;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> File(OpenFile(Path, "rb"), &std::fclose);
  if (!File) return false;
  Fingerprint = 14695981039346656037u;
  uint8_t Block[65536];
  // Eight bytes a step: the designer fingerprints a photo of megabytes on every load.
  for (std::size_t Count; (Count = std::fread(Block, 1, sizeof Block, File.get())) > 0;) {
    std::size_t Index = 0;
    for (uint64_t Word; Index + sizeof Word <= Count; Index += sizeof Word) {
      std::memcpy(&Word, Block + Index, sizeof Word);
      Fingerprint = (Fingerprint ^ Word) * 1099511628211u;
    }
    for (; Index < Count; ++Index) Fingerprint = (Fingerprint ^ Block[Index]) * 1099511628211u;
  }
  return !std::ferror(File.get());
}

}  // namespace

std::size_t LargestIconEntry(TBytes File, std::size_t Count) {
  // The directory gives 0 for a side of 256 pixels.
  const auto Side = [](uint8_t Stored) { return Stored == 0 ? 256 : int{Stored}; };
  std::size_t Best = 0;
  int64_t BestArea = -1, BestBits = -1;
  for (std::size_t Entry = 0; Entry < Count; Entry++) {
    const std::size_t At = IconDirectoryHeaderSize + Entry * IconEntrySize;
    if (!Fits(File, At, IconEntrySize)) break;
    const int64_t Area = int64_t{Side(File[At])} * Side(File[At + 1]);
    const int64_t Bits = ReadU16(File, At + 6);
    if (Area > BestArea || (Area == BestArea && Bits > BestBits)) {
      Best = Entry;
      BestArea = Area;
      BestBits = Bits;
    }
  }
  return Best;
}

bool CheckPictureSize(int64_t Width, int64_t Height, std::string& Problem) {
  if (Width <= 0 || Height <= 0) {
    Problem = "the picture has no pixels (" + std::to_string(Width) + " x " +
              std::to_string(Height) + ")";
    return false;
  }
  if (Width > MaxPicturePixels || Height > MaxPicturePixels / Width) {
    Problem = "the picture is too large (" + std::to_string(Width) + " x " +
              std::to_string(Height) + " pixels)";
    return false;
  }
  return true;
}

namespace {

// LoadPicture, or with no Picture only whether it loads: then the kept picture is not
// copied, and a picture decoded to be kept is moved into the keep.
bool LoadOrCheck(const std::string& Path, int FitWidth, int FitHeight, TBitmap* Picture,
                 std::string& ErrorMessage) {
  std::string Extension = ExtensionOf(Path);
  TPictureFormat Format = FormatOfExtension(Extension);
  if (Format == pfUnknown) {
    ErrorMessage = "Unknown picture file extension (." + Extension + ")";
    return false;
  }
  if (Format == pfMetafile && !CanDrawMetafiles()) {
    ErrorMessage =
        "Windows metafile pictures (." + Extension + ") are not supported on this system";
    return false;
  }
  TKeptPicture& Last = Kept();
  uint64_t Fingerprint = 0;
  const bool Keeping = Last.Keep && FingerprintOf(Path, Fingerprint);
  if (Keeping && Last.Held && Last.Path == Path && Last.FitWidth == FitWidth &&
      Last.FitHeight == FitHeight && Last.Fingerprint == Fingerprint) {
    if (Picture) *Picture = Last.Picture;
    return true;
  }
  // Decoded apart, so that a failure leaves the caller's picture as it was.
  TBitmap Decoded;
  try {
    if (!ReadAndDecode(Path, Format, FitWidth, FitHeight, Decoded, ErrorMessage)) return false;
  } catch (const std::bad_alloc&) {
    ErrorMessage = "Not enough memory to load picture " + Path;
    return false;
  }
  if (Keeping)
    Last = {
        true, true, Path, FitWidth, FitHeight, Fingerprint, Picture ? Decoded : std::move(Decoded),
        {}};
  if (Picture) *Picture = std::move(Decoded);
  return true;
}

}  // namespace

bool LoadPicture(const std::string& Path, int FitWidth, int FitHeight, TBitmap& Picture,
                 std::string& ErrorMessage) {
  return LoadOrCheck(Path, FitWidth, FitHeight, &Picture, ErrorMessage);
}

bool PictureLoads(const std::string& Path, int FitWidth, int FitHeight, std::string& ErrorMessage) {
  return LoadOrCheck(Path, FitWidth, FitHeight, nullptr, ErrorMessage);
}

void KeepLastPicture(bool Keep) {
  Kept() = {};
  Kept().Keep = Keep;
}

TBitmap StretchPicture(const TBitmap& Source, int Width, int Height) {
  TKeptPicture& Last = Kept();
  const bool IsKept = Last.Held && Source.Width == Last.Picture.Width &&
                      Source.Height == Last.Picture.Height && Source.Depth == Last.Picture.Depth &&
                      Source.Pixels == Last.Picture.Pixels;
  if (!IsKept) return StretchBitmap(Source, Width, Height);
  if (Last.Stretched.Width != Width || Last.Stretched.Height != Height ||
      Last.Stretched.Pixels.empty())
    Last.Stretched = StretchBitmap(Source, Width, Height);
  return Last.Stretched;
}

bool ReadPictureSize(const std::string& Path, int& Width, int& Height, std::string& ErrorMessage) {
  if (FormatOfExtension(ExtensionOf(Path)) == pfJpeg)
    return ReadJpegFile(
        Path,
        [&](std::FILE* File, std::string& Problem) {
          return ReadJpegSize(File, Width, Height, Problem);
        },
        ErrorMessage);
  TBitmap Picture;
  if (!LoadPicture(Path, 0, 0, Picture, ErrorMessage)) return false;
  Width = Picture.Width;
  Height = Picture.Height;
  return true;
}
