// The designer's canvas: the menu as the launcher draws it, scaled by the zoom, with
// the controls' outlines, click areas, the selection and its handles, guides and the
// rubber band drawn over it. Mouse and the selection keys go to the editing model; a
// drag held past the edge of the scrolled area around it scrolls along.
#pragma once

#include <FL/Fl_RGB_Image.H>
#include <FL/Fl_Widget.H>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Picture.h"
#include "UDesignModel.h"
#include "UMenuPictures.h"

class TWindow;

// A window drawn once on the X server and kept there, so that the canvas copies it
// from there: its pixels cross to the program only to be stretched to another zoom.
class TMenuPixmap {
 public:
  TMenuPixmap() = default;
  explicit TMenuPixmap(TWindow& Window);
  TMenuPixmap(TMenuPixmap&& Other) noexcept { *this = std::move(Other); }
  TMenuPixmap& operator=(TMenuPixmap&& Other) noexcept;
  ~TMenuPixmap();

  // The X pixmap (FLTK's Fl_Offscreen on X11), 0 for none; <FL/x.H> stays out of
  // this header, as its macros would reach every view.
  unsigned long Id() const { return Pixmap; }
  int Width() const { return PixmapWidth; }
  int Height() const { return PixmapHeight; }
  // Its pixels, read back from the X server.
  TBitmap Pixels() const;

 private:
  unsigned long Pixmap = 0;
  int PixmapWidth = 0;
  int PixmapHeight = 0;
};

class TDesignCanvas : public Fl_Widget {
 public:
  TDesignCanvas(int X, int Y, TDesignModel& Model);
  ~TDesignCanvas() override;

  // Scale: 1 or 2, or the largest that fits FitWidth x FitHeight when Fit is set.
  void SetZoom(double Scale);
  double Zoom() const { return Scale; }
  // Takes a new picture of the menu: Pixmap where it was drawn on the X server, else
  // Pictures.Menu (empty when it could not be built). The background alone stays as
  // it was unless Pictures holds one.
  void SetPictures(TMenuPictures Pictures, TMenuPixmap Pixmap = {});
  // The background alone, drawn where moved controls were; empty for none.
  void SetBare(const TBitmap& Bare);
  // The entries lint finds an error in, outlined in red.
  void SetErrorEntries(std::set<std::size_t> Entries) { ErrorEntries = std::move(Entries); }

  // Told after the mouse or a key may have changed the document or the selection.
  std::function<void()> OnEdited;
  // Told the pointer's position in window units while it is over the canvas.
  std::function<void(int X, int Y)> OnPointer;
  // Told at each step of a drag, which moves or resizes the selection before it ends.
  std::function<void()> OnDragged;

  int handle(int Event) override;
  void draw() override;

 private:
  TDesignModel& Model;
  double Scale = 1;
  TDesignDocument Built;
  TMenuPixmap MenuPixmap;
  TBitmap MenuSource, BareSource;
  TBitmap MenuStretched, BareStretched;  // the sources at another size than their own
  std::unique_ptr<Fl_RGB_Image> MenuImage, BareImage;
  std::set<std::size_t> ErrorEntries;
  int DragX = 0, DragY = 0;  // where the pointer was at a drag's last step, in the window

  void ScaleImages();
  void ScaleMenu();
  void ScaleBare();
  std::unique_ptr<Fl_RGB_Image> ImageOf(const TBitmap& Source, TBitmap& Stretched) const;
  TDesignPoint DesignPoint() const;
  TDesignPoint DesignPointAt(int WindowX, int WindowY) const;
  static void AutoScrollTick(void* Canvas);
  void AutoScroll();
  int ToScreenX(int X) const;
  int ToScreenY(int Y) const;
  bool ShowsPixmap() const;
  void DrawMenu();
  void DrawMovedControls();
  void DrawPart(Fl_RGB_Image* Image, const TDesignRect& From, int ToLeft, int ToTop);
  void DrawEntry(std::size_t Index);
  void DrawClickArea(const TButtonInfo& Entry, int X, int Y, int W, int H);
  void DrawHandles(const TDesignRect& Rect);
  void DrawGuides();
  void DrawRubberBand();
  bool HandleKey();
};
