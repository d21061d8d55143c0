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

// Resamples each of the Rows rows of In, pixels of Depth floats, along Axis.
std::vector<float> ResampleAcross(const std::vector<float>& In, int Rows, int Depth,
                                  const TAxisWeights& Axis) {
  const std::size_t InRow = In.size() / Rows, OutRow = Axis.First.size() * Depth;
  std::vector<float> Out(OutRow * Rows);
  for (int Row = 0; Row < Rows; Row++) {
    const float* Source = &In[Row * InRow];
    float* Target = &Out[Row * OutRow];
    for (std::size_t X = 0; X < Axis.First.size(); X++, Target += Depth)
      for (std::size_t K = 0; K < Axis.Weights[X].size(); K++)
        for (int Channel = 0; Channel < Depth; Channel++)
          Target[Channel] += Axis.Weights[X][K] * Source[(Axis.First[X] + K) * Depth + Channel];
  }
  return Out;
}

// Resamples In, rows of RowFloats floats, along Axis: whole rows are weighted and
// added, which keeps the memory access in order.
std::vector<float> ResampleDown(const std::vector<float>& In, std::size_t RowFloats,
                                const TAxisWeights& Axis) {
  std::vector<float> Out(RowFloats * Axis.First.size());
  for (std::size_t Y = 0; Y < Axis.First.size(); Y++) {
    float* Target = &Out[Y * RowFloats];
    for (std::size_t K = 0; K < Axis.Weights[Y].size(); K++) {
      const float* Source = &In[(Axis.First[Y] + K) * RowFloats];
      const float Weight = Axis.Weights[Y][K];
      for (std::size_t I = 0; I < RowFloats; I++) Target[I] += Weight * Source[I];
    }
  }
  return Out;
}

uint8_t ToByte(float Value) {
  return static_cast<uint8_t>(std::clamp(std::lround(Value), 0L, 255L));
}

}  // namespace

TBitmap StretchBitmap(const TBitmap& Source, int Width, int Height) {
  TBitmap Result;
  const int Depth = Source.Depth;
  Result.Depth = Depth;
  if (Width <= 0 || Height <= 0 || Source.Width <= 0 || Source.Height <= 0) return Result;
  if (Source.Pixels.size() != static_cast<std::size_t>(Source.Width) * Source.Height * Depth)
    return Result;
  // Resampling to the same size gives the same pixels, through three buffers of floats
  // that would cost the launcher a good part of its start-up.
  if (Width == Source.Width && Height == Source.Height) return Source;
  const bool HasAlpha = Depth == 4;

  // Colours are weighted by their alpha, so that transparent pixels lend no colour.
  std::vector<float> Input(Source.Pixels.size());
  for (std::size_t Pixel = 0; Pixel < Input.size(); Pixel += Depth) {
    const float Alpha = HasAlpha ? Source.Pixels[Pixel + 3] / 255.0f : 1;
    for (int Channel = 0; Channel < Depth; Channel++)
      Input[Pixel + Channel] = Source.Pixels[Pixel + Channel] * (Channel < 3 ? Alpha : 1);
  }
  const std::vector<float> Across =
      ResampleAcross(Input, Source.Height, Depth, WeightsFor(Source.Width, Width));
  const std::vector<float> Output = ResampleDown(Across, static_cast<std::size_t>(Width) * Depth,
                                                 WeightsFor(Source.Height, Height));

  Result.Width = Width;
  Result.Height = Height;
  Result.Pixels.resize(Output.size());
  for (std::size_t Pixel = 0; Pixel < Output.size(); Pixel += Depth) {
    const float Alpha = HasAlpha ? Output[Pixel + 3] / 255.0f : 1;
    for (int Channel = 0; Channel < Depth; Channel++) {
      float Value = Output[Pixel + Channel];
      if (Channel < 3 && HasAlpha) Value = Alpha > 0 ? Value / Alpha : 0;
      Result.Pixels[Pixel + Channel] = ToByte(Value);
    }
  }
  return Result;
}
