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
//     // Optional: the face a backend draws in instead of the one asked for by name
//     // (FLTK: the desktop's interface face).
//     static std::string DesktopInterfaceFace();
//     static std::vector<TControl*> PaintOrder(TFormMain& Form);  // bottom first
//     // Whether earlier push buttons lie above later ones (Win32, where their
//     // z-order is the tab order) or beneath them (FLTK, which paints in order).
//     static constexpr bool EarlierButtonsOnTop;
//     static TControl* ControlAt(TFormMain& Form, int X, int Y);  // as the pointer finds it
//     static void Focus(TControl& Button);
//     static void PressTab(TFormMain& Form);
//     static TControl* Focused(TFormMain& Form);
//   };
//
// Each backend's test program includes this header once and instantiates the suite
// with its probe: INSTANTIATE_TYPED_TEST_SUITE_P(Backend, TMenuWindowContract, TProbe).
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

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

// The face the buttons' text is drawn in: the one the description asks for by name,
// unless the backend draws in the desktop's own interface face.
template <typename TProbe>
std::string ExpectedButtonFace() {
  if constexpr (requires { TProbe::DesktopInterfaceFace(); })
    return TProbe::DesktopInterfaceFace();
  else
    return "MS Sans Serif";
}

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
  // The buttons' font, 20 pixels high.
  const TFontUse Font = TypeParam::ButtonFont(*this->Button(0));
  EXPECT_EQ(Font.Face, ExpectedButtonFace<TypeParam>());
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

REGISTER_TYPED_TEST_SUITE_P(TMenuWindowContract, WindowHasItsFixedLayoutAndTheDescriptionsCaption,
                            EmptyCaptionGivesAnEmptyTitleBar,
                            BuildsOneControlPerEntryWithItsNamePlaceLabelAndHint,
                            ClickAreasLieAbovePictureAndBeneathEveryButton,
                            KeyboardFocusMovesThroughPushButtonsInEntryOrder);
