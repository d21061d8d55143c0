// A picture control's picture in the form its widget backend draws. Stretching takes
// far longer than drawing, so the picture is stretched once for each size it is shown
// at and kept until the size or the picture changes.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "Picture.h"

template <class TShown>
class TStretchedPicture {
 public:
  // Makes what the backend draws from the picture at the size shown. The pixels stay
  // where they are until that is dropped, so it may draw from them without a copy.
  using TMakeShown = std::function<std::unique_ptr<TShown>(const TBitmap& Pixels)>;

  explicit TStretchedPicture(TMakeShown MakeShown) : MakeShown(std::move(MakeShown)) {}

  void SetPicture(TBitmap NewPicture) {
    Shown.reset();
    Stretched = {};
    Picture = std::move(NewPicture);
  }

  // The picture stretched to Width x Height, or nullptr without a picture or with an
  // empty area. At its own size the picture is shown as it is: a copy of a large
  // picture costs fresh memory, which is slow on a cold start.
  TShown* At(int Width, int Height) {
    if (Picture.Pixels.empty() || Width <= 0 || Height <= 0) return nullptr;
    if (!Shown || Width != ShownWidth || Height != ShownHeight) {
      Shown.reset();  // the old size goes before the new one is made
      const bool AsItIs =
          Width == Picture.Width && Height == Picture.Height && IsWholeBitmap(Picture);
      Stretched = AsItIs ? TBitmap{} : StretchPicture(Picture, Width, Height);
      Shown = MakeShown(AsItIs ? Picture : Stretched);
      ShownWidth = Width;
      ShownHeight = Height;
    }
    return Shown.get();
  }

 private:
  TMakeShown MakeShown;
  TBitmap Picture;
  TBitmap Stretched;  // what is shown at another size than the picture's
  std::unique_ptr<TShown> Shown;
  int ShownWidth = 0;
  int ShownHeight = 0;
};
