// Resampling a picture to the size of the window, one axis after the other.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "Picture.h"

namespace {

// The input pixels that make one output pixel: Count pixels from First, weighted
// FirstWeight, then MiddleWeight each, then LastWeight. Area averaging gives every
// pixel between the two partly covered ones the same weight, so no list of weights
// is needed, however many input pixels an output pixel covers.
struct TTaps {
  int First = 0;
  int Count = 1;
  float FirstWeight = 1, MiddleWeight = 0, LastWeight = 0;
};
using TAxis = std::vector<TTaps>;

// Calls Add(Input, Weight) for every input pixel of Taps.
template <typename TAdd>
void ForEachTap(const TTaps& Taps, TAdd Add) {
  Add(Taps.First, Taps.FirstWeight);
  for (int K = 1; K < Taps.Count - 1; K++) Add(Taps.First + K, Taps.MiddleWeight);
  if (Taps.Count > 1) Add(Taps.First + Taps.Count - 1, Taps.LastWeight);
}

// Each output pixel averages the input it covers, in proportion to the overlap.
TAxis AreaTaps(int From, int To) {
  TAxis Axis(To);
  const double Scale = static_cast<double>(From) / To;
  const auto Overlap = [Scale](int In, double Start, double End) {
    return static_cast<float>((std::min<double>(In + 1, End) - std::max<double>(In, Start)) /
                              Scale);
  };
  for (int Out = 0; Out < To; Out++) {
    const double Start = Out * Scale, End = (Out + 1) * Scale;
    TTaps& Taps = Axis[Out];
    Taps.First = static_cast<int>(Start);
    const int Last = std::min(From, static_cast<int>(std::ceil(End))) - 1;
    Taps.Count = std::max(1, Last - Taps.First + 1);
    Taps.FirstWeight = Overlap(Taps.First, Start, End);
    Taps.MiddleWeight = static_cast<float>(1 / Scale);
    Taps.LastWeight = Overlap(Last, Start, End);
  }
  return Axis;
}

// Each output pixel blends the two input pixels nearest its centre; edges repeat.
TAxis BilinearTaps(int From, int To) {
  TAxis Axis(To);
  const double Scale = static_cast<double>(From) / To;
  for (int Out = 0; Out < To; Out++) {
    const double Centre = std::clamp((Out + 0.5) * Scale - 0.5, 0.0, From - 1.0);
    TTaps& Taps = Axis[Out];
    Taps.First = std::min(static_cast<int>(Centre), From - 1);
    const float Fraction = static_cast<float>(Centre - Taps.First);
    Taps.Count = Taps.First + 1 < From ? 2 : 1;
    Taps.FirstWeight = Taps.Count == 2 ? 1 - Fraction : 1;
    Taps.LastWeight = Fraction;
  }
  return Axis;
}

TAxis TapsFor(int From, int To) {
  return To < From ? AreaTaps(From, To) : BilinearTaps(From, To);
}

// Adds Weight times a pixel to Sum, its colours weighted by its alpha so that
// transparent pixels lend no colour. Sums hold alpha-weighted colours already.
void AddPixel(const uint8_t* Pixel, int Depth, float Weight, float* Sum) {
  const float ColourWeight = Depth == 4 ? Weight * Pixel[3] / 255.0f : Weight;
  for (int Channel = 0; Channel < 3; Channel++) Sum[Channel] += ColourWeight * Pixel[Channel];
  if (Depth == 4) Sum[3] += Weight * Pixel[3];
}
void AddPixel(const float* Pixel, int Depth, float Weight, float* Sum) {
  for (int Channel = 0; Channel < Depth; Channel++) Sum[Channel] += Weight * Pixel[Channel];
}

// Row, of pixels or of sums, resampled across along Across into Sums.
template <typename TValue>
void ResampleAcross(const TValue* Row, int Depth, const TAxis& Across, float* Sums) {
  std::fill(Sums, Sums + Across.size() * Depth, 0.0f);
  for (const TTaps& Taps : Across) {
    ForEachTap(Taps, [&](int X, float Weight) {
      AddPixel(Row + static_cast<std::size_t>(X) * Depth, Depth, Weight, Sums);
    });
    Sums += Depth;
  }
}

const uint8_t* SourceRow(const TBitmap& Source, int Y) {
  return &Source.Pixels[static_cast<std::size_t>(Y) * Source.Width * Source.Depth];
}

uint8_t ToByte(float Value) {
  return static_cast<uint8_t>(std::clamp(std::lround(Value), 0L, 255L));
}

// Turns a row of alpha-weighted sums back into pixels.
void StoreRow(const std::vector<float>& Sums, int Depth, uint8_t* Target) {
  const bool HasAlpha = Depth == 4;
  for (std::size_t Pixel = 0; Pixel < Sums.size(); Pixel += Depth) {
    const float Alpha = HasAlpha ? Sums[Pixel + 3] / 255.0f : 1;
    for (int Channel = 0; Channel < Depth; Channel++) {
      float Value = Sums[Pixel + Channel];
      if (Channel < 3 && HasAlpha) Value = Alpha > 0 ? Value / Alpha : 0;
      Target[Pixel + Channel] = ToByte(Value);
    }
  }
}

// Source rows resampled across, each made once: output rows ask for them in rising
// order, and neighbouring output rows share at most two.
class TAcrossRows {
 public:
  TAcrossRows(const TBitmap& Source, const TAxis& Across) : Source(Source), Across(Across) {
    for (TSlot& Slot : Slots) Slot.Sums.resize(Across.size() * Source.Depth);
  }

  const std::vector<float>& Row(int Y) {
    for (const TSlot& Slot : Slots)
      if (Slot.Y == Y) return Slot.Sums;
    TSlot& Oldest = Slots[0].Y < Slots[1].Y ? Slots[0] : Slots[1];
    Oldest.Y = Y;
    ResampleAcross(SourceRow(Source, Y), Source.Depth, Across, Oldest.Sums.data());
    return Oldest.Sums;
  }

 private:
  struct TSlot {
    int Y = -1;
    std::vector<float> Sums;
  };
  const TBitmap& Source;
  const TAxis& Across;
  TSlot Slots[2];
};

// Across first: each source row is resampled across once, and the output rows are
// blended from those. The cost is the source's pixels plus the source's height times
// the window's width: the order for pictures that shrink more across than down.
void StretchAcrossFirst(const TBitmap& Source, const TAxis& Across, const TAxis& Down,
                        TBitmap& Result) {
  const std::size_t RowFloats = static_cast<std::size_t>(Result.Width) * Result.Depth;
  TAcrossRows Rows(Source, Across);
  std::vector<float> Sums(RowFloats);
  for (int Y = 0; Y < Result.Height; Y++) {
    std::fill(Sums.begin(), Sums.end(), 0.0f);
    ForEachTap(Down[Y], [&](int SourceY, float Weight) {
      const std::vector<float>& Row = Rows.Row(SourceY);
      for (std::size_t I = 0; I < RowFloats; I++) Sums[I] += Weight * Row[I];
    });
    StoreRow(Sums, Result.Depth, &Result.Pixels[Y * RowFloats]);
  }
}

// Down first: each output row blends its source rows at the source's width, then
// resamples that across. The cost is the source's pixels plus the source's width
// times the window's height: the order for pictures that shrink more down.
void StretchDownFirst(const TBitmap& Source, const TAxis& Across, const TAxis& Down,
                      TBitmap& Result) {
  const int Depth = Source.Depth;
  const std::size_t RowFloats = static_cast<std::size_t>(Result.Width) * Depth;
  std::vector<float> Column(static_cast<std::size_t>(Source.Width) * Depth), Sums(RowFloats);
  for (int Y = 0; Y < Result.Height; Y++) {
    std::fill(Column.begin(), Column.end(), 0.0f);
    ForEachTap(Down[Y], [&](int SourceY, float Weight) {
      const uint8_t* Row = SourceRow(Source, SourceY);
      for (int X = 0; X < Source.Width; X++)
        AddPixel(Row + static_cast<std::size_t>(X) * Depth, Depth, Weight,
                 &Column[static_cast<std::size_t>(X) * Depth]);
    });
    ResampleAcross(Column.data(), Depth, Across, Sums.data());
    StoreRow(Sums, Depth, &Result.Pixels[Y * RowFloats]);
  }
}

}  // namespace

bool IsWholeBitmap(const TBitmap& Picture) {
  if (Picture.Width <= 0 || Picture.Height <= 0) return false;
  if (Picture.Depth != 3 && Picture.Depth != 4) return false;
  return Picture.Pixels.size() ==
         static_cast<std::size_t>(Picture.Width) * Picture.Height * Picture.Depth;
}

TBitmap StretchBitmap(const TBitmap& Source, int Width, int Height) {
  TBitmap Result;
  Result.Depth = Source.Depth;
  if (Width <= 0 || Height <= 0 || !IsWholeBitmap(Source)) return Result;
  // Resampling to the same size would give the same pixels, only much later.
  if (Width == Source.Width && Height == Source.Height) return Source;

  // Two rows of sums are all the memory either order takes, whatever the picture's
  // size: on a cold start, fresh memory costs more than the arithmetic. The order is
  // the one whose cost stays near the source's pixels for this shape: a picture of
  // millions of pixels by two, resampled the other way round, costs their product.
  const TAxis Across = TapsFor(Source.Width, Width);
  const TAxis Down = TapsFor(Source.Height, Height);
  Result.Width = Width;
  Result.Height = Height;
  Result.Pixels.resize(static_cast<std::size_t>(Width) * Height * Result.Depth);
  const bool ShrinksMoreAcross =
      static_cast<int64_t>(Source.Width) * Height >= static_cast<int64_t>(Source.Height) * Width;
  if (ShrinksMoreAcross)
    StretchAcrossFirst(Source, Across, Down, Result);
  else
    StretchDownFirst(Source, Across, Down, Result);
  return Result;
}
