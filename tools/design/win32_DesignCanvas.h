// The designer's canvas on Windows: the menu as the launcher's own window code draws
// it, scaled by the zoom, with the controls' outlines, click areas, the selection and
// its handles, guides and the rubber band drawn over it. Mouse and the selection keys
// go to the editing model, in description units. A menu larger than the canvas
// scrolls: scrollbars, the wheel, the wheel with Shift across, and a drag held past its
// edge.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "UDesignModel.h"
#include "UMenuPictures.h"
#include "win32_Windows.h"

class TWin32DesignCanvas {
 public:
  // A child window of Parent.
  TWin32DesignCanvas(HWND Parent, TDesignModel& Model);
  ~TWin32DesignCanvas();
  TWin32DesignCanvas(const TWin32DesignCanvas&) = delete;
  TWin32DesignCanvas& operator=(const TWin32DesignCanvas&) = delete;

  HWND Handle() const { return Window; }
  // The pixels of one description unit at zoom 1: the display's scale.
  void SetDisplayScale(double Scale);
  // 1 shows the menu as the launcher does on this display, 2 twice as large; 0 fits.
  void SetZoom(double Zoom);
  double PixelsPerUnit() const;
  // The margin around the menu, in pixels.
  int Margin() const;
  // Takes a new picture of the menu (empty when it could not be built).
  void SetPictures(const TMenuPictures& Pictures);
  // The background alone, drawn where moved controls were.
  void SetBare(const TBitmap& Bare);
  // The entries lint finds an error in, outlined in red.
  void SetErrorEntries(std::set<std::size_t> Entries);
  void Redraw();

  // Told after the mouse or a key may have changed the document or the selection.
  std::function<void()> OnEdited;
  // Told the pointer's position in description units while it is over the canvas.
  std::function<void(int X, int Y)> OnPointer;
  // Told at each step of a drag, which moves or resizes the selection before it ends.
  std::function<void()> OnDragged;

 private:
  // A picture as a device-independent bitmap, ready to be copied from.
  struct TDib {
    HBITMAP Bitmap = nullptr;
    int Width = 0;
    int Height = 0;
  };

  HWND Window = nullptr;
  TDesignModel& Model;
  double DisplayScale = 1;
  double ZoomChosen = 1;
  TBitmap MenuSource, BareSource;
  TDesignDocument Built;
  TDib MenuDib, BareDib;
  std::set<std::size_t> ErrorEntries;
  HBITMAP Frame = nullptr;  // drawn into first, kept while the canvas's size stays
  SIZE FrameSize = {};
  HBRUSH Hatch = nullptr;
  POINT Scrolled = {};     // pixels scrolled across and down
  POINT DragPointer = {};  // where the pointer was at a drag's last step, in the canvas
  bool SettingScrollBars = false;

  static LRESULT CALLBACK Procedure(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam);
  LRESULT Handle(UINT Message, WPARAM WParam, LPARAM LParam);
  void ScalePictures();
  static TDib DibOf(const TBitmap& Picture);
  static void Free(TDib& Dib);
  SIZE ContentSize() const;
  void ShowScrollBars();
  void ScrollTo(int X, int Y);
  void ScrollBy(int Bar, WPARAM Request);
  void Wheel(int Bar, int Delta);
  POINT Origin() const;
  TDesignPoint DesignPoint(LPARAM LParam) const;
  TDesignPoint DesignPointAt(POINT Pixel) const;
  int ToPixelX(int X) const;
  int ToPixelY(int Y) const;
  RECT PixelRect(const TDesignRect& Rect) const;
  void Paint(HDC Device, const RECT& Client);
  void DrawMenu(HDC Device);
  void DrawMovedControls(HDC Device);
  void DrawPart(HDC Device, const TDib& Dib, const TDesignRect& From, int ToLeft, int ToTop);
  void DrawEntry(HDC Device, std::size_t Index);
  void DrawClickArea(HDC Device, const TButtonInfo& Entry, const RECT& Place);
  void DrawHandles(HDC Device, const TDesignRect& Rect);
  void DrawGuides(HDC Device);
  void DrawRubberBand(HDC Device);
  void Press(LPARAM LParam, WPARAM Keys);
  void Drag(LPARAM LParam);
  void AutoScroll();
  void Release();
  bool Key(WPARAM Key);
};
