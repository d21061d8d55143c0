// Push buttons as the FLTK backend draws them, brought into each state a user can
// bring them into: the window shows the button's own drawing of that state, and the
// states a user must tell apart look different.
// GoogleTest first: the X11 headers define macros such as None that it uses as names.
#include <gtest/gtest.h>
// clang-format off
#include <FL/Fl.H>
#include <FL/fl_draw.H>
// clang-format on

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "InjectedInput.h"
#include "Screen.h"
#include "WindowPicture.h"
#include "fltk_Look.h"
#include "fltk_Widgets.h"

namespace {

using TRgb = std::array<uint8_t, 3>;

// A part of a window's client area, in pixels.
struct TArea {
  int Left = 0, Top = 0, Width = 0, Height = 0;
};

// The pixels of Area as the window shows them on the screen.
TBitmap ShownPixels(Fl_Window& Window, const TArea& Area) {
  Window.make_current();
  TBitmap Picture;
  Picture.Width = Area.Width;
  Picture.Height = Area.Height;
  Picture.Pixels.resize(static_cast<std::size_t>(Area.Width) * Area.Height * 3);
  fl_read_image(Picture.Pixels.data(), Area.Left, Area.Top, Area.Width, Area.Height);
  return Picture;
}

// The pixels of Area as the window draws itself off screen, as it stands.
TBitmap DrawnPixels(TWindow& Window, const TArea& Area) {
  TBitmap Whole;
  if (!DrawWindowPicture(Window, Whole)) return {};
  TBitmap Part;
  Part.Width = Area.Width;
  Part.Height = Area.Height;
  for (int Y = Area.Top; Y < Area.Top + Area.Height; ++Y) {
    const auto Row =
        Whole.Pixels.begin() + (static_cast<std::ptrdiff_t>(Y) * Whole.Width + Area.Left) * 3;
    Part.Pixels.insert(Part.Pixels.end(), Row, Row + Area.Width * 3);
  }
  return Part;
}

TRgb ColourAt(const TBitmap& Picture, int X, int Y) {
  const auto At = (static_cast<std::size_t>(Y) * Picture.Width + X) * 3;
  return {Picture.Pixels[At], Picture.Pixels[At + 1], Picture.Pixels[At + 2]};
}

TRgb Rgb(Fl_Color Colour) {
  TRgb Parts{};
  Fl::get_color(Colour, Parts[0], Parts[1], Parts[2]);
  return Parts;
}

class TButtonLookTest : public ::testing::Test {
 public:
  void SetUp() override {
    TFormLayout Layout;
    Layout.Caption = "Look";
    Layout.Left = 100;
    Layout.Top = 100;
    Layout.ClientWidth = 300;
    Layout.ClientHeight = 100;
    Layout.FontName = "MS Sans Serif";
    Layout.FontHeight = 17;
    Window = CreateFormWindow(Layout);
    Button = Window->CreateButton();
    Button->SetCaption("Install");
    Button->SetBounds(Place.Left, Place.Top, Place.Width, Place.Height);
    Other = Window->CreateButton();
    Other->SetCaption("Cancel");
    Other->SetBounds(160, 30, 100, 32);
    ShowAndSettle(Shown());
  }
  void TearDown() override {
    Shown().hide();
    Settle();
  }

  Fl_Window& Shown() { return *FltkWindow(*Window); }

  // The pointer away from both buttons, the focus on the other one, nothing pressed.
  void Rest() {
    MovePointer(Shown(), 290, 95);
    FltkWidget(*Other)->take_focus();
    Button->SetDefault(false);
    Settle();
  }
  void PointAtButton() { MovePointer(Shown(), Middle().first, Middle().second); }
  std::pair<int, int> Middle() const {
    return {Place.Left + Place.Width / 2, Place.Top + Place.Height / 2};
  }

  const TArea Place{20, 30, 100, 32};
  std::unique_ptr<TWindow> Window;
  std::unique_ptr<TButton> Button;
  std::unique_ptr<TButton> Other;
};

TEST_F(TButtonLookTest, EachStateShowsAsTheButtonDrawsItAndTellsItselfApart) {
  struct TCase {
    const char* State;
    std::function<void()> Enter;  // brings the button into the state from rest
    std::function<void()> Leave;
  };
  const auto Nothing = [] {};
  const std::vector<TCase> Cases = {
      {"normal", Nothing, Nothing},
      {"hovered", [&] { PointAtButton(); }, Nothing},
      {"pressed",
       [&] {
         PointAtButton();
         HoldPointerAt(Shown(), Middle().first, Middle().second);
       },
       [&] { ReleasePointerAt(Shown(), Middle().first, Middle().second); }},
      {"focused", [&] { FltkWidget(*Button)->take_focus(); }, Nothing},
      {"default", [&] { Button->SetDefault(true); }, Nothing},
  };
  std::map<std::string, TBitmap> Drawn;
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.State);
    Rest();
    Case.Enter();
    Settle();
    Drawn[Case.State] = DrawnPixels(*Window, Place);
    ASSERT_EQ(Drawn[Case.State].Pixels.size(),
              static_cast<std::size_t>(Place.Width) * Place.Height * 3);
    EXPECT_TRUE(ShownPixels(Shown(), Place).Pixels == Drawn[Case.State].Pixels);
    Case.Leave();
  }

  // The pointer over it, and the pressing, show.
  EXPECT_NE(Drawn["hovered"].Pixels, Drawn["normal"].Pixels);
  EXPECT_NE(Drawn["pressed"].Pixels, Drawn["hovered"].Pixels);
  EXPECT_NE(Drawn["pressed"].Pixels, Drawn["normal"].Pixels);
  // The focus ring goes all around in the accent colour; the normal edge has none.
  const TRgb Accent = Rgb(AccentColour);
  const int Right = Place.Width - 1, Bottom = Place.Height - 1;
  for (const auto& [X, Y] : std::vector<std::pair<int, int>>{{0, Place.Height / 2},
                                                             {Right, Place.Height / 2},
                                                             {Place.Width / 2, 0},
                                                             {Place.Width / 2, Bottom}}) {
    EXPECT_EQ(ColourAt(Drawn["focused"], X, Y), Accent) << X << "," << Y;
    EXPECT_NE(ColourAt(Drawn["normal"], X, Y), Accent) << X << "," << Y;
  }
  // The default button is filled with the accent colour, beside its caption.
  EXPECT_EQ(ColourAt(Drawn["default"], 4, Place.Height / 2), Accent);
  EXPECT_NE(ColourAt(Drawn["normal"], 4, Place.Height / 2), Accent);
}

}  // namespace
