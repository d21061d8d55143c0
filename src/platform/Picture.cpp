/*
 * Loads pictures and resizes them. LoadPicture chooses a decoder from the file extension, reads
 * the file whole up to a size limit, decodes into a separate bitmap and moves it into the caller's
 * bitmap only on success. StretchBitmap weights colours by alpha, resamples across each row and
 * then down each column, using area averaging when shrinking and bilinear blending otherwise, and
 * then divides by alpha again and rounds to bytes.
 */
#include "Picture.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <new>

#include "PictureFormats.h"
#include "UErrorCode.h"
#include "UUtilities.h"

namespace {

// The largest file we read whole: a picture of MaxPicturePixels as a 32-bit BMP fits.
constexpr uintmax_t MaxPictureFileBytes = 256u << 20;

enum TPictureFormat { pfUnknown, pfMetafile, pfBmp, pfJpeg, pfPng, pfIco };

// The text after the last '.' of the file name, empty when it has none.
std::string ExtensionOf(const std::string& Path) {
  // Only a dot within the last path component counts: "a.d/readme" gives "", while "pic.JPG" gives
  // "JPG".
  std::size_t NameStart = Path.find_last_of("/\\");
  NameStart = NameStart == std::string::npos ? 0 : NameStart + 1;
  std::size_t Dot = Path.rfind('.');
  if (Dot == std::string::npos || Dot < NameStart) return "";
  return Path.substr(Dot + 1);
}

TPictureFormat FormatOfExtension(std::string Extension) {
  for (char& Letter : Extension)
    Letter = static_cast<char>(std::tolower(static_cast<unsigned char>(Letter)));
  if (Extension == "bmp") return pfBmp;
  if (Extension == "jpg" || Extension == "jpeg") return pfJpeg;
  if (Extension == "png") return pfPng;
  if (Extension == "ico") return pfIco;
  if (Extension == "emf" || Extension == "wmf") return pfMetafile;
  return pfUnknown;
}

// The empty check comes before the switch, so no decoder sees an empty buffer; only the JPEG
// decoder receives the fit size.
bool Decode(TPictureFormat Format, TBytes File, int FitWidth, int FitHeight, TBitmap& Picture,
            std::string& Problem) {
  if (File.empty()) {
    Problem = "the file is empty";
    return false;
  }
  switch (Format) {
    case pfBmp:
      return DecodeBmp(File, Picture, Problem);
    case pfJpeg:
      return DecodeJpeg(File, FitWidth, FitHeight, Picture, Problem);
    case pfPng:
      return DecodePng(File, Picture, Problem);
    case pfIco:
      return DecodeIco(File, Picture, Problem);
    default:
      Problem = "no reader for this format";
      return false;
  }
}

// Reads Path whole and decodes it; false with ErrorMessage set on any failure.
bool ReadAndDecode(const std::string& Path, TPictureFormat Format, int FitWidth, int FitHeight,
                   TBitmap& Picture, std::string& ErrorMessage) {
  std::error_code SizeError;
  // If the size cannot be read, the limit is not applied and ReadWholeFile reports the failure
  // instead.
  uintmax_t FileBytes = std::filesystem::file_size(Path, SizeError);
  if (!SizeError && FileBytes > MaxPictureFileBytes) {
    ErrorMessage = "Cannot load picture " + Path + ": the file is too large (" +
                   std::to_string(FileBytes) + " bytes)";
    return false;
  }
  std::vector<uint8_t> Contents;
  int32_t ReadResult = ReadWholeFile(Path, Contents);
  // A failure to open gets its own message; any other error becomes a memory or read message.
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

}  // namespace

bool CheckPictureSize(int64_t Width, int64_t Height, std::string& Problem) {
  if (Width <= 0 || Height <= 0) {
    Problem = "the picture has no pixels (" + std::to_string(Width) + " x " +
              std::to_string(Height) + ")";
    return false;
  }
  // For positive sizes, Height ≤ MaxPicturePixels / Width holds exactly when Width × Height ≤
  // MaxPicturePixels, so the product is never formed and cannot overflow.
  if (Width > MaxPicturePixels || Height > MaxPicturePixels / Width) {
    Problem = "the picture is too large (" + std::to_string(Width) + " x " +
              std::to_string(Height) + " pixels)";
    return false;
  }
  return true;
}

bool LoadPicture(const std::string& Path, int FitWidth, int FitHeight, TBitmap& Picture,
                 std::string& ErrorMessage) {
  std::string Extension = ExtensionOf(Path);
  TPictureFormat Format = FormatOfExtension(Extension);
  if (Format == pfUnknown) {
    ErrorMessage = "Unknown picture file extension (." + Extension + ")";
    return false;
  }
  if (Format == pfMetafile) {
    ErrorMessage =
        "Windows metafile pictures (." + Extension + ") are not supported on this system";
    return false;
  }
  // Decoded apart, so that a failure leaves the caller's picture as it was.
  TBitmap Decoded;
  // A std::bad_alloc thrown while reading or decoding is turned into an error message here.
  try {
    if (!ReadAndDecode(Path, Format, FitWidth, FitHeight, Decoded, ErrorMessage)) return false;
  } catch (const std::bad_alloc&) {
    ErrorMessage = "Not enough memory to load picture " + Path;
    return false;
  }
  Picture = std::move(Decoded);
  return true;
}

namespace {

// How one axis is resampled: output pixel I is the sum over K of
// Weights[I][K] times input pixel First[I] + K.
struct TAxisWeights {
  std::vector<int> First;
  std::vector<std::vector<float>> Weights;
};

// Each output pixel averages the input it covers, in proportion to the overlap.
TAxisWeights AreaWeights(int From, int To) {
  // Example, 4 to 3: Scale 4/3; output 0 covers 0 to 1.33 and gets weights 0.75 and 0.25, and
  // output 1 covers 1.33 to 2.67 and gets 0.5 and 0.5. Each output's weights add up to 1.
  TAxisWeights Axis;
  double Scale = static_cast<double>(From) / To;
  for (int Out = 0; Out < To; Out++) {
    double Start = Out * Scale, End = (Out + 1) * Scale;
    int First = static_cast<int>(Start);
    std::vector<float> Weights;
    // The In < From test keeps rounding at the last edge from reaching past the input.
    for (int In = First; In < From && In < End; In++) {
      double Overlap = std::min<double>(In + 1, End) - std::max<double>(In, Start);
      Weights.push_back(static_cast<float>(Overlap / Scale));
    }
    Axis.First.push_back(First);
    Axis.Weights.push_back(std::move(Weights));
  }
  return Axis;
}

// Each output pixel blends the two input pixels nearest its centre; edges repeat.
TAxisWeights BilinearWeights(int From, int To) {
  TAxisWeights Axis;
  double Scale = static_cast<double>(From) / To;
  for (int Out = 0; Out < To; Out++) {
    // Example, 2 to 4: Scale 0.5; output 1 centres on 0.25 and gets weights 0.75 and 0.25, while
    // output 3 centres on 1.25, is clamped to 1, and copies that last pixel with weight 1.
    double Centre = std::clamp((Out + 0.5) * Scale - 0.5, 0.0, From - 1.0);
    int First = std::min(static_cast<int>(Centre), From - 1);
    float Fraction = static_cast<float>(Centre - First);
    Axis.First.push_back(First);
    if (First + 1 < From)
      Axis.Weights.push_back({1 - Fraction, Fraction});
    else
      Axis.Weights.push_back({1});
  }
  return Axis;
}

TAxisWeights WeightsFor(int From, int To) {
  // Equal sizes go to the bilinear case, where each centre falls on a whole pixel and the weights
  // are {1, 0}, or {1} at the edge.
  return To < From ? AreaWeights(From, To) : BilinearWeights(From, To);
}

// Resamples Lines lines of pixels along Axis: a line starts LineStride floats after the
// one before, and its pixels lie Step floats apart. Rows as lines resample across,
// columns as lines resample down.
void ResampleLines(const std::vector<float>& In, std::vector<float>& Out, int Lines, int Depth,
                   const TAxisWeights& Axis, std::size_t InLineStride, std::size_t InStep,
                   std::size_t OutLineStride, std::size_t OutStep) {
  // In the first pass a line is a row (stride of one source row, step Depth); in the second pass a
  // line is a column (stride Depth, step of one result row).
  for (int Line = 0; Line < Lines; Line++) {
    for (std::size_t I = 0; I < Axis.First.size(); I++) {
      for (int Channel = 0; Channel < Depth; Channel++) {
        float Sum = 0;
        const std::vector<float>& Weights = Axis.Weights[I];
        for (std::size_t K = 0; K < Weights.size(); K++)
          Sum += Weights[K] * In[Line * InLineStride + (Axis.First[I] + K) * InStep + Channel];
        Out[Line * OutLineStride + I * OutStep + Channel] = Sum;
      }
    }
  }
}

uint8_t ToByte(float Value) {
  // Rounds to nearest and clamps, so float drift just above 255 or below 0 cannot wrap around.
  return static_cast<uint8_t>(std::clamp(std::lround(Value), 0L, 255L));
}

}  // namespace

TBitmap StretchBitmap(const TBitmap& Source, int Width, int Height) {
  TBitmap Result;
  Result.Depth = Source.Depth;
  const int Depth = Source.Depth;
  // A zero or negative size, or a Pixels buffer that does not match the stated size, gives an
  // empty result that carries only Depth.
  if (Width <= 0 || Height <= 0 || Source.Width <= 0 || Source.Height <= 0) return Result;
  if (Source.Pixels.size() != static_cast<std::size_t>(Source.Width) * Source.Height * Depth)
    return Result;
  const bool HasAlpha = Depth == 4;

  // Colours are weighted by their alpha, so that transparent pixels lend no colour.
  std::vector<float> Input(Source.Pixels.size());
  for (std::size_t Pixel = 0; Pixel < Input.size(); Pixel += Depth) {
    // Example: colour 200 at alpha 128 is stored as about 100.4.
    float Alpha = HasAlpha ? Source.Pixels[Pixel + 3] / 255.0f : 1;
    for (int Channel = 0; Channel < Depth; Channel++)
      Input[Pixel + Channel] = Source.Pixels[Pixel + Channel] * (Channel < 3 ? Alpha : 1);
  }

  const std::size_t SourceRow = static_cast<std::size_t>(Source.Width) * Depth;
  const std::size_t ResultRow = static_cast<std::size_t>(Width) * Depth;
  // Intermediate buffer with the new width and the source height.
  std::vector<float> Across(ResultRow * Source.Height);
  ResampleLines(Input, Across, Source.Height, Depth, WeightsFor(Source.Width, Width), SourceRow,
                Depth, ResultRow, Depth);
  std::vector<float> Down(ResultRow * Height);
  ResampleLines(Across, Down, Width, Depth, WeightsFor(Source.Height, Height), Depth, ResultRow,
                Depth, ResultRow);

  Result.Width = Width;
  Result.Height = Height;
  Result.Pixels.resize(Down.size());
  for (std::size_t Pixel = 0; Pixel < Down.size(); Pixel += Depth) {
    float Alpha = HasAlpha ? Down[Pixel + 3] / 255.0f : 1;
    for (int Channel = 0; Channel < Depth; Channel++) {
      float Value = Down[Pixel + Channel];
      // Dividing by alpha reverses the weighting; a fully transparent result pixel gets colour 0.
      if (Channel < 3 && HasAlpha) Value = Alpha > 0 ? Value / Alpha : 0;
      Result.Pixels[Pixel + Channel] = ToByte(Value);
    }
  }
  return Result;
}
