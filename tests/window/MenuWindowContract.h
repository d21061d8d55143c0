// What the menu window promises on every widget backend, written once as a typed
// GoogleTest suite over a probe of each backend. A probe says how to show the window,
// where a control sits and what it shows, which control the pointer finds at a point,
// and how the keyboard moves the focus:
//
//   struct TProbe {
//     static void Show(TFormMain& Form);                     // shown and settled
//     static void Settle();
//     static std::string Title(TFormMain& Form);             // as the title bar shows it
//     static TPlace ClientArea(TFormMain& Form);             // on the screen
//     static TPlace Place(TControl& Control);                // in the client area
//     static std::string Label(TControl& Control);           // empty for click areas
//     static std::string Hint(TFormMain& Form, TControl& Control);
//     static TFontUse ButtonFont(TControl& Button);
//     static std::vector<TControl*> PaintOrder(TFormMain& Form);  // bottom first
//     // Whether earlier push buttons lie above later ones (Win32, where their
//     // z-order is the tab order) or beneath them (FLTK, which paints in order).
//     static constexpr bool EarlierButtonsOnTop;
//     static TControl* ControlAt(TFormMain& Form, int X, int Y);  // as the pointer finds it
//     static void Focus(TControl& Button);
//     static void PressTab(TFormMain& Form);
//     static TControl* Focused(TFormMain& Form);
//     static uint32_t PixelAt(TFormMain& Form, int X, int Y);    // 0xRRGGBB, client area
//   };
//
// Each backend's test program includes this header once and instantiates the suite
// with its probe: INSTANTIATE_TYPED_TEST_SUITE_P(Backend, TMenuWindowContract, TProbe).
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "DisplayScale.h"
#include "MenuMedium.h"
#include "PictureWriters.h"

struct TPlace {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool operator==(const TPlace&) const = default;
};
inline void PrintTo(const TPlace& Place, std::ostream* Stream) {
  *Stream << Place.Left << "," << Place.Top << " " << Place.Width << "x" << Place.Height;
}

// The font a push button asks for: its face by name and its height in pixels.
struct TFontUse {
  std::string Face;
  int PixelHeight = 0;
};

template <typename TProbe>
class TMenuWindowContract : public TMenuMedium {
 public:
  void SetUp() override {
    TMenuMedium::SetUp();
    WriteBytes(Medium.File("back.bmp"), MakeBmp(MakeQuadrants(8, 8, {0xFF0000, 0xFF00, 0xFF, 0})));
  }

  void OpenMenu(const std::vector<std::string>& Entries, const std::string& Caption = "Setup") {
    WriteMenu(MenuText(Caption, "\\back.bmp", Entries));
    FormMain = CreateCentred<TFormMain>(Platform);
    ASSERT_EQ(FormMain->FormInfo->Entries.size(), Entries.size());
    TProbe::Show(*FormMain);
  }

  TControl* Button(std::size_t Index) { return FormMain->ButtonControls.at(Index).get(); }
  TControl* Area(std::size_t Index) { return FormMain->ImageControls.at(Index).get(); }

 protected:
  void LetWindowsGo() override { TProbe::Settle(); }
};

TYPED_TEST_SUITE_P(TMenuWindowContract);

TYPED_TEST_P(TMenuWindowContract, WindowHasItsFixedLayoutAndTheDescriptionsCaption) {
  this->OpenMenu({"0,10,10,100,30,Exit"});
  EXPECT_EQ(TypeParam::Title(*this->FormMain), "Setup");
  const TPlace Client = TypeParam::ClientArea(*this->FormMain);
  EXPECT_EQ(Client.Width, 535);
  EXPECT_EQ(Client.Height, 336);
  // The buttons' font is asked for by name, 20 pixels high.
  const TFontUse Font = TypeParam::ButtonFont(*this->Button(0));
  EXPECT_EQ(Font.Face, "MS Sans Serif");
  EXPECT_EQ(Font.PixelHeight, 20);
}

TYPED_TEST_P(TMenuWindowContract, EmptyCaptionGivesAnEmptyTitleBar) {
  this->OpenMenu({}, "");
  EXPECT_EQ(TypeParam::Title(*this->FormMain), "");
  EXPECT_TRUE(this->Messages.empty());
  EXPECT_TRUE(this->FormMain->ButtonControls.empty());
  EXPECT_TRUE(this->FormMain->ImageControls.empty());
}

TYPED_TEST_P(TMenuWindowContract, BuildsOneControlPerEntryWithItsNamePlaceLabelAndHint) {
  // Entries of every kind, the second and fourth click areas.
  this->OpenMenu({
      "2,10,20,100,30,Run,\\setup\\setup.exe",
      "3,50,60,70,40,@@@,\\readme.txt",
      "0,100,110,120,50,Exit",
      "1,150,160,130,60,@@@,\\a.exe,\\b.exe",
      "0,200,200,100,30,",
      "3,260,300,90,30,@@@ ,\\doc.txt",
      "1,290,300,90,30,@@,\\nine.exe,\\nt.exe",
  });
  const std::string Root = this->Root();
  struct TExpected {
    std::string Name;
    TPlace Place;
    std::string Label;  // what a push button shows; empty for click areas
    std::string Hint;
  };
  const std::vector<TExpected> Expected = {
      {"Button0", {20, 10, 100, 30}, "Run", Root + "/setup/setup.exe"},
      {"Image1", {60, 50, 70, 40}, "", Root + "/readme.txt"},
      {"Button2", {110, 100, 120, 50}, "Exit", ""},
      {"Image3", {160, 150, 130, 60}, "", ""},
      {"Button4", {200, 200, 100, 30}, "Button4", ""},  // an empty caption shows the name
      {"Button5", {300, 260, 90, 30}, "@@@ ", Root + "/doc.txt"},  // only "@@@" is a click area
      {"Button6", {300, 290, 90, 30}, "@@", ""},
  };
  TFormMain& Form = *this->FormMain;
  std::vector<std::string> ButtonNames, AreaNames;
  for (auto& Button : Form.ButtonControls) ButtonNames.push_back(Button->Name());
  for (auto& Area : Form.ImageControls) AreaNames.push_back(Area->Name());
  EXPECT_EQ(ButtonNames,
            (std::vector<std::string>{"Button0", "Button2", "Button4", "Button5", "Button6"}));
  EXPECT_EQ(AreaNames, (std::vector<std::string>{"Image1", "Image3"}));

  std::size_t Buttons = 0, Areas = 0;
  for (std::size_t Index = 0; Index < Expected.size(); ++Index) {
    const TExpected& Want = Expected[Index];
    SCOPED_TRACE(Want.Name);
    const bool IsArea = Want.Name.starts_with("Image");
    TControl& Control = IsArea ? *this->Area(Areas++) : *this->Button(Buttons++);
    EXPECT_EQ(Form.FormInfo->Entries[Index]->ControlName, Want.Name);
    EXPECT_EQ(TypeParam::Place(Control), Want.Place);
    EXPECT_EQ(TypeParam::Label(Control), Want.Label);
    EXPECT_EQ(TypeParam::Hint(Form, Control), Want.Hint);
  }
}

// Picture first, then the click areas, then the push buttons, whatever the entry
// order: the order of painting (bottom first) and of finding the pointer.
TYPED_TEST_P(TMenuWindowContract, ClickAreasLieAbovePictureAndBeneathEveryButton) {
  this->OpenMenu({"0,10,10,100,30,First", "3,0,0,200,100,@@@,\\a.txt", "0,60,150,100,30,Last",
                  "3,150,300,100,100,@@@,\\b.txt"});
  TFormMain& Form = *this->FormMain;
  const bool Reversed = TypeParam::EarlierButtonsOnTop;
  EXPECT_EQ(
      TypeParam::PaintOrder(Form),
      (std::vector<TControl*>{Form.Image1.get(), this->Area(0), this->Area(1),
                              this->Button(Reversed ? 1 : 0), this->Button(Reversed ? 0 : 1)}));
  // The button over the click area declared after it; the click area where it lies
  // over the picture alone.
  EXPECT_EQ(TypeParam::ControlAt(Form, 20, 20), this->Button(0));
  EXPECT_EQ(TypeParam::ControlAt(Form, 100, 80), this->Area(0));
  EXPECT_EQ(TypeParam::ControlAt(Form, 200, 70), this->Button(1));
}

// Tab walks the push buttons in entry order; click areas never take the focus.
TYPED_TEST_P(TMenuWindowContract, KeyboardFocusMovesThroughPushButtonsInEntryOrder) {
  this->OpenMenu({"0,10,10,100,30,One", "3,50,10,100,30,@@@,\\a.txt", "0,90,10,100,30,Two",
                  "0,130,10,100,30,Three"});
  TFormMain& Form = *this->FormMain;
  TypeParam::Focus(*this->Button(0));
  ASSERT_EQ(TypeParam::Focused(Form), this->Button(0));
  std::vector<TControl*> Visited;
  for (int Press = 0; Press < 4; ++Press) {
    TypeParam::PressTab(Form);
    Visited.push_back(TypeParam::Focused(Form));
  }
  EXPECT_EQ(Visited, (std::vector<TControl*>{this->Button(1), this->Button(2), this->Button(0),
                                             this->Button(1)}));
}

// The description's units are pixels of a 96-dpi display. At 144 dpi the window, every
// control, the font and the picture are drawn half as large again, controls that touch
// still touching; at 192 dpi the menu would not fit the test screen, so it is drawn at
// the largest scale that fits.
TYPED_TEST_P(TMenuWindowContract, DrawsAtTheDisplaysScale) {
  struct TCase {
    int Dpi;
    double Scale;  // 0: the largest that fits, between 1.5 and 2
  };
  for (const TCase& Case : {TCase{96, 1.0}, TCase{144, 1.5}, TCase{192, 0}}) {
    SCOPED_TRACE(Case.Dpi);
    OverrideDisplayScale(ScaleOfDpi(Case.Dpi));
    this->OpenMenu({"0,0,0,101,33,One", "0,0,101,99,33,Two", "3,100,10,200,50,@@@,\\a.txt"});
    OverrideDisplayScale(0);
    TFormMain& Form = *this->FormMain;
    const double Scale = Form.Window().Scale();
    if (Case.Scale > 0) {
      EXPECT_DOUBLE_EQ(Scale, Case.Scale);
    } else {
      EXPECT_GT(Scale, 1.5);
      EXPECT_LT(Scale, 2.0);
      int ScreenWidth = 0;
      int ScreenHeight = 0;
      GetScreenSize(ScreenWidth, ScreenHeight);
      EXPECT_LE(Form.Window().Width(), ScreenWidth);
      EXPECT_LE(Form.Window().Height(), ScreenHeight);
    }
    const auto Scaled = [Scale](int Left, int Top, int Width, int Height) {
      const auto Pixels = ScaledRect(Scale, Left, Top, Width, Height);
      return TPlace{Pixels.Left, Pixels.Top, Pixels.Width, Pixels.Height};
    };
    const TPlace Client = TypeParam::ClientArea(Form);
    EXPECT_EQ(Client.Width, ScaledLength(Scale, 535));
    EXPECT_EQ(Client.Height, ScaledLength(Scale, 336));
    EXPECT_EQ(TypeParam::Place(*Form.Image1), Scaled(0, 0, 535, 336));
    EXPECT_EQ(TypeParam::Place(*this->Button(0)), Scaled(0, 0, 101, 33));
    EXPECT_EQ(TypeParam::Place(*this->Button(1)), Scaled(101, 0, 99, 33));
    EXPECT_EQ(TypeParam::Place(*this->Area(0)), Scaled(10, 100, 200, 50));
    EXPECT_EQ(TypeParam::ButtonFont(*this->Button(0)).PixelHeight, ScaledLength(Scale, 20));

    // The picture fills the scaled client area, up to its far corners.
    const int Right = Client.Width - 3;
    const int Bottom = Client.Height - 3;
    EXPECT_EQ(TypeParam::PixelAt(Form, Right, 2), 0x00FF00u);
    EXPECT_EQ(TypeParam::PixelAt(Form, 2, Bottom), 0x0000FFu);
    EXPECT_EQ(TypeParam::PixelAt(Form, Right, Bottom), 0u);

    // The pointer finds each control over its scaled area, the buttons on either side
    // of the edge they share.
    const int Edge = ScaledLength(Scale, 101);
    const int Row = ScaledLength(Scale, 15);
    EXPECT_EQ(TypeParam::ControlAt(Form, Edge - 1, Row), this->Button(0));
    EXPECT_EQ(TypeParam::ControlAt(Form, Edge, Row), this->Button(1));
    EXPECT_EQ(TypeParam::ControlAt(Form, ScaledLength(Scale, 205), ScaledLength(Scale, 145)),
              this->Area(0));
    EXPECT_NE(TypeParam::ControlAt(Form, ScaledLength(Scale, 200), Row), this->Button(1));
    this->FormMain.reset();
    TypeParam::Settle();
  }
}

REGISTER_TYPED_TEST_SUITE_P(TMenuWindowContract, WindowHasItsFixedLayoutAndTheDescriptionsCaption,
                            DrawsAtTheDisplaysScale, EmptyCaptionGivesAnEmptyTitleBar,
                            BuildsOneControlPerEntryWithItsNamePlaceLabelAndHint,
                            ClickAreasLieAbovePictureAndBeneathEveryButton,
                            KeyboardFocusMovesThroughPushButtonsInEntryOrder);
