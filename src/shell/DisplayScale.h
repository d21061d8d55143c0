// The description's coordinates, and the menu's 535 x 336, are pixels of a 96-dpi
// display. Each widget backend draws them at the display's scale: the forms keep
// working in description units, and the backends turn them into pixels here.
#pragma once

// The pixels of a display at 96 dpi, where the scale is 1.
constexpr int UnitDpi = 96;

// A rectangle in pixels.
struct TPixelRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  bool operator==(const TPixelRect&) const = default;
};

// A length of description units in pixels at Scale, rounded to the nearest.
int ScaledLength(double Scale, int Units);

// A rectangle of description units in pixels at Scale. Each edge is scaled and rounded
// on its own, so that controls that touch in units still touch in pixels.
TPixelRect ScaledRect(double Scale, int Left, int Top, int Width, int Height);

// The scale of a display of Dpi dots per inch; 1 for a Dpi that is not positive.
double ScaleOfDpi(double Dpi);

// The scale to draw a window at: Wanted, or where a window of Width x Height units with
// a frame of FrameWidth x FrameHeight pixels would not fit a work area of
// RoomWidth x RoomHeight pixels, the largest scale at which it fits; never below 1.
struct TFitting {
  int Width = 0;
  int Height = 0;
  int FrameWidth = 0;
  int FrameHeight = 0;
  int RoomWidth = 0;
  int RoomHeight = 0;
};
double FittingScale(double Wanted, const TFitting& Window);

// The scale the next window is drawn at: the one set by OverrideDisplayScale, else 0,
// and the backend then reads the display's own.
double DisplayScaleOverride();
// Draws the windows made from now on at Scale instead of the display's (the authoring
// tool's --scale, tests); 0 follows the display again.
void OverrideDisplayScale(double Scale);
