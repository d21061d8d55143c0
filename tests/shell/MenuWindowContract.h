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
//     static void Focus(TControl& Control);                  // as a program would, no key
//     static void Press(TFormMain& Form, TKey Key);           // down and up, as the user does
//     static void Click(TFormMain& Form, TControl& Control);  // the left button, in the middle
//     static TControl* Focused(TFormMain& Form);
//     static uint32_t PixelAt(TFormMain& Form, int X, int Y);    // 0xRRGGBB, client area
//     // What is drawn over a click area's rectangle, as one string of pixels.
//     static std::vector<uint32_t> AreaPixels(TFormMain& Form, TControl& Area);
//   };
//
// Each backend's test program includes this header once and instantiates the suite
// with its probe: INSTANTIATE_TYPED_TEST_SUITE_P(Backend, TMenuWindowContract, TProbe).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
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

// The keys the user presses on the menu.
enum class TKey { Tab, ShiftTab, Enter, Space, Escape, Up, Down, Left, Right };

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

  // Style: lines of [Style] after the menu.
  void OpenMenu(const std::vector<std::string>& Entries, const std::string& Caption = "Setup",
                const std::string& Style = "") {
    WriteMenu(MenuText(Caption, "\\back.bmp", Entries) + "[Style]\n" + Style);
    FormMain = CreateCentred<TFormMain>(Platform);
    ASSERT_EQ(FormMain->FormInfo->Menu.Entries.size(), Entries.size());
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
    EXPECT_EQ(Form.FormInfo->Menu.Entries[Index].ControlName, Want.Name);
    EXPECT_EQ(TypeParam::Place(Control), Want.Place);
    EXPECT_EQ(TypeParam::Label(Control), Want.Label);
    EXPECT_EQ(TypeParam::Hint(Form, Control), Want.Hint);
  }
}

// The author's hint on a control of any kind, and the path where there is none.
TYPED_TEST_P(TMenuWindowContract, AuthorsHintIsShownInsteadOfThePath) {
  this->OpenMenu({"2,10,20,100,30,Run,\\setup\\setup.exe", "3,50,60,70,40,@@@,\\readme.txt",
                  "0,100,110,120,50,Exit", "2,150,20,100,30,Plain,\\plain.exe"},
                 "Setup", "Hint1=Installs it\nHint2=Opens the read-me\nHint3=Closes the menu\n");
  TFormMain& Form = *this->FormMain;
  EXPECT_EQ(TypeParam::Hint(Form, *this->Button(0)), "Installs it");
  EXPECT_EQ(TypeParam::Hint(Form, *this->Area(0)), "Opens the read-me");
  EXPECT_EQ(TypeParam::Hint(Form, *this->Button(1)), "Closes the menu");
  EXPECT_EQ(TypeParam::Hint(Form, *this->Button(2)), this->Root() + "/plain.exe");
}

// A button picture that does not load leaves a plain button with its caption, and the
// error report names the picture once however many buttons name it.
TYPED_TEST_P(TMenuWindowContract, ButtonPictureThatFailsGivesThePlainButtonAndOneReport) {
  WriteBytes(this->Medium.File("broken.png"), {0x89, 'P', 'N', 'G'});
  this->OpenMenu({"0,10,20,100,30,Exit", "0,50,20,100,30,Quit"}, "Setup",
                 "Picture1=\\gone.png\nPicture2=\\gone.png\nHoverPicture2=\\broken.png\n");
  ASSERT_EQ(this->Messages.size(), 1u);
  const std::string& Report = this->Messages[0].Text;
  EXPECT_NE(Report.find("gone.png"), std::string::npos) << Report;
  EXPECT_EQ(Report.find("gone.png"), Report.rfind("gone.png")) << Report;
  EXPECT_NE(Report.find("broken.png"), std::string::npos) << Report;
  EXPECT_EQ(TypeParam::Label(*this->Button(0)), "Exit");
  EXPECT_EQ(TypeParam::Label(*this->Button(1)), "Quit");
  EXPECT_TRUE(this->FormMain->ShowsMenu());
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

// The keyboard, the same on both systems: Tab and Shift+Tab walk push buttons and click
// areas in entry order, wrapping round; Enter and Space press what has the focus;
// Escape and the arrow keys do nothing in the menu (no entry is a cancel, and every
// control is a group of its own).
TYPED_TEST_P(TMenuWindowContract, KeysMoveTheFocusInEntryOrderAndPressWhatHasIt) {
  using enum TKey;
  struct TCase {
    const char* What;
    int Start;  // the entry that has the focus first
    std::vector<TKey> Keys;
    int End;              // the entry that has the focus at the end
    std::string Started;  // the program or document started, if any
  };
  const std::vector<TCase> Cases = {
      {"Tab onto a click area", 0, {Tab}, 1, ""},
      {"Tab from a click area onto a push button", 1, {Tab}, 2, ""},
      {"Tab wraps round", 0, {Tab, Tab, Tab, Tab}, 0, ""},
      {"Shift+Tab wraps round backwards", 0, {ShiftTab}, 3, ""},
      {"Shift+Tab onto a click area", 2, {ShiftTab}, 1, ""},
      {"Enter presses the focused push button", 2, {Enter}, 2, "/two.exe"},
      {"Space presses the focused push button", 0, {Space}, 0, "/one.exe"},
      {"Enter activates the focused click area", 1, {Enter}, 1, "/a.txt"},
      {"Space activates the focused click area", 3, {Space}, 3, "/three.exe"},
      {"Tab, then Enter", 0, {Tab, Tab, Tab, Enter}, 3, "/three.exe"},
      {"Escape does nothing", 0, {Escape}, 0, ""},
      {"arrow keys do nothing on a push button", 0, {Down, Right, Up, Left}, 0, ""},
      {"arrow keys do nothing on a click area", 1, {Down, Right, Up, Left}, 1, ""},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.What);
    this->OpenMenu({"2,10,10,100,30,One,\\one.exe", "3,10,120,100,30,@@@,\\a.txt",
                    "2,10,230,100,30,Two,\\two.exe", "2,50,300,100,30,@@@,\\three.exe"});
    TFormMain& Form = *this->FormMain;
    const std::vector<TControl*> Entries = {this->Button(0), this->Area(0), this->Button(1),
                                            this->Area(1)};
    TypeParam::Focus(*Entries[Case.Start]);
    ASSERT_EQ(TypeParam::Focused(Form), Entries[Case.Start]);
    this->Platform.Calls.clear();
    for (TKey Key : Case.Keys) TypeParam::Press(Form, Key);
    TypeParam::Settle();
    EXPECT_EQ(TypeParam::Focused(Form), Entries[Case.End]);
    std::string Started;
    for (const auto& Call : this->Platform.Calls) {
      if (Call.Function == "ExecuteProgram") Started += Call.First;
      if (Call.Function == "ExecuteWith") Started += Call.Second;
    }
    EXPECT_EQ(Started, Case.Started.empty() ? "" : this->Root() + Case.Started);
    EXPECT_TRUE(Form.Window().Visible());
    EXPECT_TRUE(this->Messages.empty());
    this->FormMain.reset();
    TypeParam::Settle();
  }
}

// A click area with the focus from the keyboard draws a ring around its area; one
// focused otherwise, or clicked since, draws nothing, as before.
TYPED_TEST_P(TMenuWindowContract, ClickAreaShowsAFocusRingAfterTabOnly) {
  this->OpenMenu({"0,10,10,100,30,One", "3,100,150,200,100,@@@,\\a.txt"});
  TFormMain& Form = *this->FormMain;
  TControl& Area = *this->Area(0);
  const std::vector<uint32_t> Plain = TypeParam::AreaPixels(Form, Area);

  TypeParam::Focus(Area);  // not by a key
  EXPECT_EQ(TypeParam::AreaPixels(Form, Area), Plain);

  TypeParam::Focus(*this->Button(0));
  TypeParam::Press(Form, TKey::Tab);
  ASSERT_EQ(TypeParam::Focused(Form), &Area);
  EXPECT_NE(TypeParam::AreaPixels(Form, Area), Plain) << "no ring after Tab";

  TypeParam::Click(Form, Area);
  EXPECT_EQ(TypeParam::AreaPixels(Form, Area), Plain) << "a ring after a click";

  TypeParam::Press(Form, TKey::ShiftTab);
  EXPECT_EQ(TypeParam::Focused(Form), this->Button(0));
  EXPECT_EQ(TypeParam::AreaPixels(Form, Area), Plain) << "the ring stays when the focus leaves";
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
                            KeysMoveTheFocusInEntryOrderAndPressWhatHasIt,
                            ClickAreaShowsAFocusRingAfterTabOnly,
                            AuthorsHintIsShownInsteadOfThePath,
                            ButtonPictureThatFailsGivesThePlainButtonAndOneReport);
