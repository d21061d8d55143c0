// Where the bundled demo menu's push buttons lie, for tests that compare its pictures
// beside them: each system draws its own buttons.
#pragma once

// A rectangle in description units: left, top, width and height.
struct TArea {
  int Left, Top, Width, Height;
  bool Holds(int X, int Y) const {
    return X >= Left && X < Left + Width && Y >= Top && Y < Top + Height;
  }
};

inline constexpr TArea DemoButtons[] = {{345, 64, 170, 36},
                                        {345, 110, 170, 36},
                                        {345, 156, 170, 36},
                                        {345, 202, 170, 36},
                                        {345, 276, 170, 36}};
