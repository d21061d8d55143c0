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
  // Makes what the backend draws from the picture stretched to the size shown.
  using TMakeShown = std::function<std::unique_ptr<TShown>(TBitmap Stretched)>;

  explicit TStretchedPicture(TMakeShown MakeShown) : MakeShown(std::move(MakeShown)) {}

  void SetPicture(const TBitmap& NewPicture) {
    Picture = NewPicture;
    Shown.reset();
  }

  // The picture stretched to Width x Height, or nullptr without a picture or with an
  // empty area.
  const TShown* At(int Width, int Height) {
    if (Picture.Pixels.empty() || Width <= 0 || Height <= 0) return nullptr;
    if (!Shown || Width != ShownWidth || Height != ShownHeight) {
      Shown.reset();  // the old size goes before the new one is made
      Shown = MakeShown(StretchBitmap(Picture, Width, Height));
      ShownWidth = Width;
      ShownHeight = Height;
    }
    return Shown.get();
  }

 private:
  TMakeShown MakeShown;
  TBitmap Picture;
  std::unique_ptr<TShown> Shown;
  int ShownWidth = 0;
  int ShownHeight = 0;
};
