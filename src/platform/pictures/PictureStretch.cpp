// Resampling a picture to the size of the window, one axis after the other.
#include <algorithm>
#include <cmath>

#include "Picture.h"

namespace {

// How one axis is resampled: output pixel I is the sum over K of
// Weights[I][K] times input pixel First[I] + K.
struct TAxisWeights {
  std::vector<int> First;
  std::vector<std::vector<float>> Weights;
};

// Each output pixel averages the input it covers, in proportion to the overlap.
TAxisWeights AreaWeights(int From, int To) {
  TAxisWeights Axis;
  const double Scale = static_cast<double>(From) / To;
  for (int Out = 0; Out < To; Out++) {
    const double Start = Out * Scale, End = (Out + 1) * Scale;
    const int First = static_cast<int>(Start);
    std::vector<float> Weights;
    for (int In = First; In < From && In < End; In++) {
      const double Overlap = std::min<double>(In + 1, End) - std::max<double>(In, Start);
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
  const double Scale = static_cast<double>(From) / To;
  for (int Out = 0; Out < To; Out++) {
    const double Centre = std::clamp((Out + 0.5) * Scale - 0.5, 0.0, From - 1.0);
    const int First = std::min(static_cast<int>(Centre), From - 1);
    const float Fraction = static_cast<float>(Centre - First);
    Axis.First.push_back(First);
    if (First + 1 < From)
      Axis.Weights.push_back({1 - Fraction, Fraction});
    else
      Axis.Weights.push_back({1});
  }
  return Axis;
}

TAxisWeights WeightsFor(int From, int To) {
  return To < From ? AreaWeights(From, To) : BilinearWeights(From, To);
}

// Row Y of Source resampled across along Axis into Row. Colours are weighted by their
// alpha, so that transparent pixels lend no colour.
void ResampleRowAcross(const TBitmap& Source, int Y, const TAxisWeights& Axis,
                       std::vector<float>& Row) {
  const int Depth = Source.Depth;
  const bool HasAlpha = Depth == 4;
  const uint8_t* Pixels = &Source.Pixels[static_cast<std::size_t>(Y) * Source.Width * Depth];
  std::fill(Row.begin(), Row.end(), 0.0f);
  float* Target = Row.data();
  for (std::size_t X = 0; X < Axis.First.size(); X++, Target += Depth)
    for (std::size_t K = 0; K < Axis.Weights[X].size(); K++) {
      const uint8_t* Pixel = &Pixels[(Axis.First[X] + K) * Depth];
      const float Alpha = HasAlpha ? Pixel[3] / 255.0f : 1;
      for (int Channel = 0; Channel < Depth; Channel++)
        Target[Channel] += Axis.Weights[X][K] * (Pixel[Channel] * (Channel < 3 ? Alpha : 1));
    }
}

uint8_t ToByte(float Value) {
  return static_cast<uint8_t>(std::clamp(std::lround(Value), 0L, 255L));
}

// Turns a row of alpha-weighted sums back into pixels.
void StoreRow(const std::vector<float>& Sum, int Depth, uint8_t* Target) {
  const bool HasAlpha = Depth == 4;
  for (std::size_t Pixel = 0; Pixel < Sum.size(); Pixel += Depth) {
    const float Alpha = HasAlpha ? Sum[Pixel + 3] / 255.0f : 1;
    for (int Channel = 0; Channel < Depth; Channel++) {
      float Value = Sum[Pixel + Channel];
      if (Channel < 3 && HasAlpha) Value = Alpha > 0 ? Value / Alpha : 0;
      Target[Pixel + Channel] = ToByte(Value);
    }
  }
}

}  // namespace

TBitmap StretchBitmap(const TBitmap& Source, int Width, int Height) {
  TBitmap Result;
  const int Depth = Source.Depth;
  Result.Depth = Depth;
  if (Width <= 0 || Height <= 0 || Source.Width <= 0 || Source.Height <= 0) return Result;
  if (Source.Pixels.size() != static_cast<std::size_t>(Source.Width) * Source.Height * Depth)
    return Result;
  // Resampling to the same size would give the same pixels, only much later.
  if (Width == Source.Width && Height == Source.Height) return Source;

  // One output row at a time, from the source rows it covers resampled across, so that
  // two rows of floats are all the memory it takes whatever the picture's size: on a
  // cold start, fresh memory costs more than the arithmetic.
  const TAxisWeights Across = WeightsFor(Source.Width, Width);
  const TAxisWeights Down = WeightsFor(Source.Height, Height);
  const std::size_t RowFloats = static_cast<std::size_t>(Width) * Depth;
  std::vector<float> Row(RowFloats), Sum(RowFloats);
  int RowY = -1;  // the source row that Row holds; neighbouring output rows share one
  Result.Width = Width;
  Result.Height = Height;
  Result.Pixels.resize(RowFloats * Height);
  for (int Y = 0; Y < Height; Y++) {
    std::fill(Sum.begin(), Sum.end(), 0.0f);
    for (std::size_t K = 0; K < Down.Weights[Y].size(); K++) {
      if (RowY != Down.First[Y] + static_cast<int>(K)) {
        RowY = Down.First[Y] + static_cast<int>(K);
        ResampleRowAcross(Source, RowY, Across, Row);
      }
      const float Weight = Down.Weights[Y][K];
      for (std::size_t I = 0; I < RowFloats; I++) Sum[I] += Weight * Row[I];
    }
    StoreRow(Sum, Depth, &Result.Pixels[Y * RowFloats]);
  }
  return Result;
}
