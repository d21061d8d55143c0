// Picture buttons as the FLTK backend draws them, in each state a user brings them
// into with the real pointer, the mouse button and the keyboard: the picture of that
// state, the window's background where the picture is transparent, and the focus.
// GoogleTest first: the X11 headers define macros such as None that it uses as names.
#include <gtest/gtest.h>
// clang-format off
#include <FL/Fl.H>
#include <FL/fl_draw.H>
// clang-format on

#include <array>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "InjectedInput.h"
#include "Screen.h"
#include "UButtonStyle.h"
#include "WindowPicture.h"
#include "fltk_Widgets.h"

namespace {

using TRgb = std::array<uint8_t, 3>;

constexpr TRgb Backdrop{0x20, 0x40, 0x60};
constexpr TRgb NormalColour{0xE0, 0x10, 0x10};
constexpr TRgb HoverColour{0x10, 0xC0, 0x10};
constexpr TRgb PressedColour{0x10, 0x10, 0xD0};

TBitmap Solid(int Width, int Height, TRgb Colour) {
  TBitmap Picture;
  Picture.Width = Width;
  Picture.Height = Height;
  for (int Pixel = 0; Pixel < Width * Height; ++Pixel)
    Picture.Pixels.insert(Picture.Pixels.end(), Colour.begin(), Colour.end());
  return Picture;
}

// Colour on its left half, wholly transparent on its right.
TBitmap HalfTransparent(int Width, int Height, TRgb Colour) {
  TBitmap Picture;
  Picture.Width = Width;
  Picture.Height = Height;
  Picture.Depth = 4;
  for (int Y = 0; Y < Height; ++Y)
    for (int X = 0; X < Width; ++X) {
      Picture.Pixels.insert(Picture.Pixels.end(), Colour.begin(), Colour.end());
      Picture.Pixels.push_back(X < Width / 2 ? 0xFF : 0);
    }
  return Picture;
}

TRgb DrawnAt(TWindow& Window, int X, int Y) {
  TBitmap Whole;
  if (!DrawWindowPicture(Window, Whole)) return {};
  const auto At = (static_cast<std::size_t>(Y) * Whole.Width + X) * 3;
  return {Whole.Pixels[At], Whole.Pixels[At + 1], Whole.Pixels[At + 2]};
}

TRgb ShownAt(Fl_Window& Window, int X, int Y) {
  Window.make_current();
  TRgb Colour{};
  fl_read_image(Colour.data(), X, Y, 1, 1);
  return Colour;
}

class TPictureButtonTest : public ::testing::Test {
 public:
  void SetUp() override {
    TFormLayout Layout;
    Layout.Caption = "Pictures";
    Layout.Left = 100;
    Layout.Top = 100;
    Layout.ClientWidth = 300;
    Layout.ClientHeight = 100;
    Layout.FontName = "MS Sans Serif";
    Layout.FontHeight = 17;
    Layout.Scale = 1;
    Window = CreateFormWindow(Layout);
    Background = Window->CreateImage();
    Background->SetBounds(0, 0, 300, 100);
    Background->SetPicture(Solid(4, 4, Backdrop));
    Button = Window->CreateButton();
    Button->SetCaption("Install");
    Button->SetBounds(Place.Left, Place.Top, Place.Width, Place.Height);
    Button->SetPictures({HalfTransparent(10, 4, NormalColour), HalfTransparent(10, 4, HoverColour),
                         HalfTransparent(10, 4, PressedColour)});
    Other = Window->CreateButton();
    Other->SetCaption("Cancel");
    Other->SetBounds(180, 30, 100, 32);
    ShowAndSettle(Shown());
  }
  void TearDown() override {
    Shown().hide();
    Settle();
  }

  Fl_Window& Shown() { return *FltkWindow(*Window); }

  void Rest() {
    MovePointer(Shown(), 290, 95);
    FltkWidget(*Other)->take_focus();
    Settle();
  }
  void PointAtButton() { MovePointer(Shown(), MiddleX(), MiddleY()); }
  int MiddleX() const { return Place.Left + Place.Width / 2; }
  int MiddleY() const { return Place.Top + Place.Height / 2; }

  struct {
    int Left = 20, Top = 30, Width = 120, Height = 40;
  } Place;
  std::unique_ptr<TWindow> Window;
  std::unique_ptr<TImage> Background;
  std::unique_ptr<TButton> Button;
  std::unique_ptr<TButton> Other;
};

TEST_F(TPictureButtonTest, EachStateShowsItsPictureOverTheBackground) {
  struct TCase {
    const char* State;
    std::function<void()> Enter;
    std::function<void()> Leave;
    TRgb Picture;  // on the left half
    bool HasFocus;
  };
  const auto Nothing = [] {};
  const TCase Cases[] = {
      {"normal", Nothing, Nothing, NormalColour, false},
      {"hovered", [&] { PointAtButton(); }, Nothing, HoverColour, false},
      {"pressed",
       [&] {
         PointAtButton();
         HoldPointerAt(Shown(), MiddleX(), MiddleY());
       },
       [&] { ReleasePointerAt(Shown(), MiddleX(), MiddleY()); }, PressedColour, true},
      {"focused", [&] { FltkWidget(*Button)->take_focus(); }, Nothing, NormalColour, true},
  };
  const int Left = Place.Left + Place.Width / 4, Right = Place.Left + Place.Width * 3 / 4;
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.State);
    Rest();
    Case.Enter();
    Settle();
    EXPECT_EQ(DrawnAt(*Window, Left, MiddleY()), Case.Picture);
    EXPECT_EQ(ShownAt(Shown(), Left, MiddleY()), Case.Picture);
    // The background through the transparent half, however often the button is drawn.
    EXPECT_EQ(ShownAt(Shown(), Right, MiddleY()), Backdrop);
    // The focus, a line just inside the edge, shows only while the button has it, as
    // it has once pressed, like a plain button.
    const TRgb Edge = ShownAt(Shown(), Right, Place.Top + 1);
    if (Case.HasFocus)
      EXPECT_NE(Edge, Backdrop);
    else
      EXPECT_EQ(Edge, Backdrop);
    Case.Leave();
  }
}

// How many pixels of the window, drawn as it stands, are within a few steps of Colour:
// the strokes of a caption's letters are, their smoothed edges not.
int PixelsNear(TWindow& Window, TRgb Colour) {
  TBitmap Whole;
  if (!DrawWindowPicture(Window, Whole)) return -1;
  int Count = 0;
  for (std::size_t At = 0; At + 2 < Whole.Pixels.size(); At += 3) {
    int Distance = 0;
    for (int Part = 0; Part < 3; ++Part)
      Distance += std::abs(Whole.Pixels[At + Part] - Colour[Part]);
    if (Distance < 24) ++Count;
  }
  return Count;
}

TEST(ButtonTextStyleTest, ColourAndFontSizeApplyToTheCaption) {
  TFormLayout Layout;
  Layout.ClientWidth = 200;
  Layout.ClientHeight = 60;
  Layout.FontName = "MS Sans Serif";
  Layout.FontHeight = 20;
  Layout.Scale = 1.5;
  auto Window = CreateFormWindow(Layout);
  auto Button = Window->CreateButton();
  Button->SetCaption("Go");
  Button->SetBounds(10, 10, 100, 30);
  Fl_Widget& Widget = *FltkWidget(*Button);
  const int WindowSize = Widget.labelsize();
  Button->SetTextStyle(NoTextColor, 0);
  EXPECT_EQ(Widget.labelsize(), WindowSize);
  EXPECT_EQ(PixelsNear(*Window, {0x1F, 0x3A, 0x93}), 0);
  Button->SetTextStyle(0x1F3A93, 16);
  EXPECT_EQ(Widget.labelsize(), 24);
  EXPECT_GT(PixelsNear(*Window, {0x1F, 0x3A, 0x93}), 10);
}

}  // namespace
