// The menu window built in-process from a description in a temporary folder, shown on
// the tests' Xvfb through the FLTK backend, with a recording fake platform.
// GoogleTest first: the X11 headers define macros such as None that it uses as names.
#include <gtest/gtest.h>
// clang-format off
#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/Xft/Xft.h>
#include <X11/Xutil.h>
// clang-format on

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Application.h"
#include "DisplayScale.h"
#include "InjectedInput.h"
#include "MenuFixture.h"
#include "MenuWindowContract.h"
#include "PictureWriters.h"
#include "Xvfb.h"
#include "fltk_DisplayScale.h"

// The Xft font that fl_font() opened last: FLTK's header declares it for the library's
// own use only.
extern void* fl_xftfont;

namespace {

constexpr uint32_t Red = 0xFF0000, Green = 0x00FF00, Blue = 0x0000FF, White = 0xFFFFFF;
const TColours Colours = {Red, Green, Blue, White};

class TMenuWindowTest : public TMenuFixture {
 public:
  void SetUp() override {
    TMenuFixture::SetUp();
    WriteBytes(Medium.File("back.bmp"), MakeBmp(MakeQuadrants(8, 8, Colours)));
  }

  void Open() { FormMain = CreateCentred<TFormMain>(Platform); }
  static TPlace PlaceOf(TControl& Control) {
    Fl_Widget& Widget = *FltkWidget(Control);
    return {Widget.x(), Widget.y(), Widget.w(), Widget.h()};
  }
  void OpenMenu(const std::vector<std::string>& Entries) {
    WriteMenu(MenuText("Setup", "\\back.bmp", Entries));
    Open();
  }
};

// The FLTK backend's probe for the menu window's contract.
struct TFltkProbe {
  static Fl_Window& WindowOf(TFormMain& Form) { return *FltkWindow(Form.Window()); }
  static void Show(TFormMain& Form) { ShowAndSettle(WindowOf(Form)); }
  static void Settle() { ::Settle(); }
  static std::string Title(TFormMain& Form) {
    char* Name = nullptr;
    if (!XFetchName(fl_display, fl_xid(&WindowOf(Form)), &Name) || !Name) return "";
    std::string Title = Name;
    XFree(Name);
    return Title;
  }
  static TPlace ClientArea(TFormMain& Form) {
    Fl_Window& Window = WindowOf(Form);
    return {Window.x(), Window.y(), Window.w(), Window.h()};
  }
  static TPlace Place(TControl& Control) {
    Fl_Widget& Widget = *FltkWidget(Control);
    return {Widget.x(), Widget.y(), Widget.w(), Widget.h()};
  }
  static std::string Label(TControl& Control) {
    const char* Label = FltkWidget(Control)->label();
    return Label ? Label : "";
  }
  static std::string Hint(TFormMain&, TControl& Control) {
    const char* Hint = FltkWidget(Control)->tooltip();
    return Hint ? Hint : "";
  }
  // The face and pixel size of the font Xft opened for the button's text.
  static TFontUse ButtonFont(TControl& Button) {
    Fl_Widget& Widget = *FltkWidget(Button);
    fl_font(Widget.labelfont(), Widget.labelsize());
    const auto* Opened = static_cast<XftFont*>(fl_xftfont);
    FcChar8* Family = nullptr;
    double PixelSize = 0;
    if (!Opened || FcPatternGetString(Opened->pattern, FC_FAMILY, 0, &Family) != FcResultMatch ||
        FcPatternGetDouble(Opened->pattern, FC_PIXEL_SIZE, 0, &PixelSize) != FcResultMatch)
      return {};
    return {reinterpret_cast<const char*>(Family), static_cast<int>(PixelSize + 0.5)};
  }
  // What fontconfig makes of "sans-serif" on this display's desktop.
  static std::string DesktopInterfaceFace() {
    FcPattern* Pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
    FcConfigSubstitute(nullptr, Pattern, FcMatchPattern);
    FcDefaultSubstitute(Pattern);
    FcResult Result = FcResultNoMatch;
    FcPattern* Match = FcFontMatch(nullptr, Pattern, &Result);
    FcChar8* Family = nullptr;
    std::string Face;
    if (Match && FcPatternGetString(Match, FC_FAMILY, 0, &Family) == FcResultMatch)
      Face = reinterpret_cast<const char*>(Family);
    if (Match) FcPatternDestroy(Match);
    FcPatternDestroy(Pattern);
    return Face;
  }
  // The control of Widget, or nothing.
  static TControl* ControlOf(TFormMain& Form, Fl_Widget* Widget) {
    if (FltkWidget(*Form.Image1) == Widget) return Form.Image1.get();
    for (auto& Button : Form.ButtonControls)
      if (FltkWidget(*Button) == Widget) return Button.get();
    for (auto& Area : Form.ImageControls)
      if (FltkWidget(*Area) == Widget) return Area.get();
    return nullptr;
  }
  static std::vector<TControl*> PaintOrder(TFormMain& Form) {
    Fl_Window& Window = WindowOf(Form);
    std::vector<TControl*> Controls;
    for (int Index = 0; Index < Window.children(); ++Index)
      Controls.push_back(ControlOf(Form, Window.child(Index)));
    return Controls;
  }
  static constexpr bool EarlierButtonsOnTop = false;
  static TControl* ControlAt(TFormMain& Form, int X, int Y) {
    MovePointer(WindowOf(Form), X, Y);
    return ControlOf(Form, Fl::belowmouse());
  }
  static void Focus(TControl& Control) { FltkWidget(Control)->take_focus(); }
  static void Press(TFormMain& Form, TKey Key) {
    static const std::map<TKey, int> Keys = {
        {TKey::Tab, FL_Tab},   {TKey::ShiftTab, FL_Tab},  {TKey::Enter, FL_Enter},
        {TKey::Space, ' '},    {TKey::Escape, FL_Escape}, {TKey::Up, FL_Up},
        {TKey::Down, FL_Down}, {TKey::Left, FL_Left},     {TKey::Right, FL_Right}};
    PressKey(WindowOf(Form), Keys.at(Key), Key == TKey::ShiftTab ? FL_SHIFT : 0);
    ::Settle();
  }
  static void Click(TFormMain&, TControl& Control) {
    ClickOn(*FltkWidget(Control));
    ::Settle();
  }
  static TControl* Focused(TFormMain& Form) { return ControlOf(Form, Fl::focus()); }
  static uint32_t PixelAt(TFormMain& Form, int X, int Y) { return ::PixelAt(WindowOf(Form), X, Y); }
  static std::vector<uint32_t> AreaPixels(TFormMain& Form, TControl& Area) {
    ::Settle();
    const Fl_Widget& Widget = *FltkWidget(Area);
    std::vector<uint32_t> Pixels;
    for (int Y = Widget.y(); Y < Widget.y() + Widget.h(); Y += 3)
      for (int X = Widget.x(); X < Widget.x() + Widget.w(); X += 3)
        Pixels.push_back(::PixelAt(WindowOf(Form), X, Y));
    return Pixels;
  }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Fltk, TMenuWindowContract, TFltkProbe);

// The display's resources as xrdb -merge leaves them, on the root window; empty
// removes them.
void SetResources(const std::string& Resources) {
  const Window Root = DefaultRootWindow(fl_display);
  if (Resources.empty())
    XDeleteProperty(fl_display, Root, XA_RESOURCE_MANAGER);
  else
    XChangeProperty(fl_display, Root, XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(Resources.data()),
                    static_cast<int>(Resources.size()));
  XSync(fl_display, False);
}

// The desktop tells its scale through the X resource Xft.dpi, set after the launcher
// connected as well as before.
TEST_F(TMenuWindowTest, TheDisplaysScaleComesFromItsXftDpiResource) {
  struct TCase {
    const char* Resources;
    double Scale;
  };
  const TCase Cases[] = {
      {"", 1.0},
      {"Xft.dpi:\t96\n", 1.0},
      {"Xft.antialias:\t1\nXft.dpi:\t144\nXft.hinting:\t1\n", 1.5},
      {"Xft.dpi: 192\n", 2.0},
      {"Xft.dpi:\t120.0\n", 1.25},
      {"Xft.dpi:\tlarge\n", 1.0},
      {"*dpi:\t144\n", 1.5},  // as xrdb matches it
      {"Xcursor.size:\t48\n", 1.0},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Resources);
    SetResources(Case.Resources);
    EXPECT_DOUBLE_EQ(FltkDisplayScale(), Case.Scale);
  }

  SetResources("Xft.dpi:\t144\n");
  OpenMenu({"0,10,20,100,30,Exit"});
  SetResources("");
  ShowAndSettle(Window());
  EXPECT_EQ(Window().w(), 803);
  EXPECT_EQ(Window().h(), 504);
  EXPECT_EQ(TMenuWindowTest::PlaceOf(*FormMain->ButtonControls.at(0)), (TPlace{30, 15, 150, 45}));
  // The scale given for the authoring tool's preview wins over the display's.
  OverrideDisplayScale(1.25);
  SetResources("Xft.dpi:\t144\n");
  EXPECT_DOUBLE_EQ(FltkDisplayScale(), 1.25);
  OverrideDisplayScale(0);
  SetResources("");
}

// A tool's window over a description it loaded: drawn at the scale it gives, whatever
// the display's, and its messages handed to the tool, not shown nor answered.
TEST_F(TMenuWindowTest, AToolsScaleAndMessagesAreItsOwn) {
  struct TCase {
    const char* Picture;
    bool ShowsMenu;
  } const Cases[] = {{"\\back.bmp", true}, {"\\gone.bmp", false}};
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Picture);
    WriteMenu(MenuText("Setup", Case.Picture, {"0,10,20,100,30,Exit"}));
    auto Loaded = std::make_unique<TMainFormInfo>();
    ASSERT_EQ(TFormMain::LoadDescription(Platform, *Loaded), 0);
    std::vector<TMessageBox> Told;
    SetResources("Xft.dpi:\t144\n");
    FormMain = std::make_unique<TFormMain>(
        Platform, std::move(Loaded),
        TFormMainOptions{2, [&Told](const TMessageBox& Box) { Told.push_back(Box); }});
    SetResources("");
    EXPECT_EQ(FormMain->Window().Scale(), 2);
    EXPECT_EQ(Window().w(), 1070);
    EXPECT_EQ(FormMain->ShowsMenu(), Case.ShowsMenu);
    EXPECT_EQ(Told.size(), Case.ShowsMenu ? 0u : 1u);
    EXPECT_TRUE(Messages.empty()) << "the tool's messages reached the answerer";
    FormMain.reset();
  }
}

// Beyond the contract: the window tells the window manager it cannot be resized, and
// is centred on the 1024 x 768 screen, halves truncated.
TEST_F(TMenuWindowTest, WindowIsCentredInAFrameThatCannotBeResized) {
  OpenMenu({"3,50,10,100,30,@@@,\\a.txt"});
  ShowAndSettle(Window());
  EXPECT_EQ(Window().x(), (TestScreenWidth - 535) / 2);
  EXPECT_EQ(Window().y(), (TestScreenHeight - 336) / 2);
  XSizeHints Hints{};
  long Supplied = 0;
  ASSERT_TRUE(XGetWMNormalHints(fl_display, fl_xid(&Window()), &Hints, &Supplied));
  EXPECT_TRUE(Hints.flags & PMinSize);
  EXPECT_TRUE(Hints.flags & PMaxSize);
  EXPECT_EQ(Hints.min_width, 535);
  EXPECT_EQ(Hints.max_width, 535);
  EXPECT_EQ(Hints.min_height, 336);
  EXPECT_EQ(Hints.max_height, 336);
}

// A description written on Windows holds text in its code page, one written on Linux
// UTF-8; the loader gives every text as UTF-8, and so it reaches the display.
TEST_F(TMenuWindowTest, DescriptionTextIsShownAsUtf8InEitherEncoding) {
  struct TCase {
    const char* Name;
    std::string Caption, Button, Program;
    std::string ShownCaption, ShownButton, ShownFolder;
  };
  const TCase Cases[] = {
      {"Windows-1252", "Installation \x96 Caf\xe9", "D\xe9marrer", "\\D\xe9marrer\\setup.exe",
       "Installation \u2013 Caf\u00e9", "D\u00e9marrer", "D\u00e9marrer"},
      {"UTF-8", "Installation \u2013 Caf\u00e9", "D\u00e9marrer", "\\D\u00e9marrer\\setup.exe",
       "Installation \u2013 Caf\u00e9", "D\u00e9marrer", "D\u00e9marrer"},
      {"Windows-1251", "\xd3\xf1\xf2\xe0\xed\xee\xe2\xea\xe0\nCodePage=1251",
       "\xc4\xe0\xeb\xe5\xe5", "\\\xd3\xf1\xf2\xe0\xed\xee\xe2\xea\xe0\\setup.exe",
       "\u0423\u0441\u0442\u0430\u043d\u043e\u0432\u043a\u0430", "\u0414\u0430\u043b\u0435\u0435",
       "\u0423\u0441\u0442\u0430\u043d\u043e\u0432\u043a\u0430"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    WriteMenu(MenuText(Case.Caption, "\\back.bmp",
                       {"2,10,10,200,30," + Case.Button + "," + Case.Program}));
    Open();
    ShowAndSettle(Window());
    EXPECT_EQ(WindowManagerTitle(Window()), Case.ShownCaption);
    EXPECT_STREQ(Window().label(), Case.ShownCaption.c_str());
    EXPECT_EQ(FormMain->Window().Caption(), Case.ShownCaption);
    EXPECT_EQ(FormMain->FormInfo->Menu.Caption, Case.ShownCaption);
    ASSERT_EQ(FormMain->ButtonControls.size(), 1u);
    Fl_Widget& Button = *FltkWidget(*FormMain->ButtonControls[0]);
    EXPECT_STREQ(Button.label(), Case.ShownButton.c_str());
    EXPECT_EQ(std::string(Button.tooltip()), Root() + "/" + Case.ShownFolder + "/setup.exe");
    FormMain.reset();
    Settle();
  }
}

TEST_F(TMenuWindowTest, PictureIsStretchedOverTheClientAreaAndClickAreasPaintNothing) {
  OpenMenu({"3,100,150,300,200,@@@,\\a.txt", "0,20,20,100,30,Exit"});
  ShowAndSettle(Window());
  // The 8 x 8 picture's quarters fill the window's quarters.
  EXPECT_EQ(PixelAt(Window(), 5, 5), Red);
  EXPECT_EQ(PixelAt(Window(), 530, 5), Green);
  EXPECT_EQ(PixelAt(Window(), 5, 330), Blue);
  EXPECT_EQ(PixelAt(Window(), 530, 330), White);
  EXPECT_EQ(PixelAt(Window(), 200, 100), Red);
  EXPECT_EQ(PixelAt(Window(), 400, 250), White);
  // Inside the click area, which straddles all four quarters, the picture shows.
  EXPECT_EQ(PixelAt(Window(), 160, 110), Red);
  EXPECT_EQ(PixelAt(Window(), 440, 290), White);
  // The push button paints its own face.
  EXPECT_NE(PixelAt(Window(), 70, 35), Red);
}

// Paint saved pictures run-length compressed to save room on the media.
TEST_F(TMenuWindowTest, RunLengthCompressedPictureShowsLikeAnyOther) {
  for (int BitCount : {8, 4}) {
    SCOPED_TRACE(std::to_string(BitCount) + "-bit run-length");
    WriteBytes(Medium.File("back.bmp"), MakeRunLengthBmp(MakeQuadrants(8, 8, Colours), BitCount));
    OpenMenu({"0,20,20,100,30,Exit"});
    ShowAndSettle(Window());
    EXPECT_TRUE(Messages.empty());
    EXPECT_EQ(PixelAt(Window(), 200, 100), Red);
    EXPECT_EQ(PixelAt(Window(), 530, 5), Green);
    EXPECT_EQ(PixelAt(Window(), 5, 330), Blue);
    EXPECT_EQ(PixelAt(Window(), 530, 330), White);
    FormMain.reset();
  }
}

// The hand over a click area, as the system draws it, and the ordinary cursor elsewhere.
TEST_F(TMenuWindowTest, PointerTurnsIntoAHandOverClickAreasOnly) {
  OpenMenu({"0,10,10,100,30,Exit", "3,100,200,100,100,@@@,\\a.txt"});
  ShowAndSettle(Window());
  MovePointer(Window(), 400, 300);
  const TCursorImage OverPicture = CurrentCursor();
  MovePointer(Window(), 250, 150);
  const TCursorImage OverArea = CurrentCursor();

  Window().cursor(FL_CURSOR_HAND);  // the reference: a hand set by hand
  Settle();
  const TCursorImage Hand = CurrentCursor();
  EXPECT_EQ(OverArea, Hand);
  EXPECT_NE(OverPicture, Hand);
  MovePointer(Window(), 400, 300);
  EXPECT_NE(CurrentCursor(), Hand);
}

Fl_Window* ShownHint() {
  for (Fl_Window* Window = Fl::first_window(); Window; Window = Fl::next_window(Window))
    if (Window->tooltip_window() && Window->visible()) return Window;
  return nullptr;
}

// A hint shows after the usual pause and stays while the pointer rests.
TEST_F(TMenuWindowTest, HintStaysUpWhileThePointerRests) {
  OpenMenu({"2,10,10,100,30,Run,\\setup.exe", "3,100,200,100,100,@@@,\\a.txt"});
  ShowAndSettle(Window());
  for (const auto& [X, Y] : {std::pair{50, 25}, std::pair{250, 150}}) {
    MovePointer(Window(), X, Y);
    ASSERT_TRUE(WaitUntil([] { return ShownHint() != nullptr; }, 3));
    WaitUntil([] { return false; }, 3);
    EXPECT_NE(ShownHint(), nullptr);
    MovePointer(Window(), 500, 320);
    EXPECT_TRUE(WaitUntil([] { return ShownHint() == nullptr; }, 3));
  }
}

// FLTK would draw "@1.sh" as a symbol: the hint with an at sign must be as wide as the
// same hint with a letter in its place.
TEST_F(TMenuWindowTest, HintShowsAtSignsAsWritten) {
  OpenMenu({"2,10,10,100,30,At,\\setup@1.sh", "2,60,10,100,30,Letter,\\setupx1.sh"});
  ShowAndSettle(Window());
  std::vector<int> Widths;
  for (int Top : {25, 75}) {
    MovePointer(Window(), 50, Top);
    ASSERT_TRUE(WaitUntil([] { return ShownHint() != nullptr; }, 3));
    Widths.push_back(ShownHint()->w());
    MovePointer(Window(), 500, 320);
    ASSERT_TRUE(WaitUntil([] { return ShownHint() == nullptr; }, 3));
  }
  EXPECT_NEAR(Widths[0], Widths[1], 6);
}

TEST_F(TMenuWindowTest, WithoutDescriptionTheLauncherEndsAfterOneMessage) {
  struct TCase {
    const char* Name;
    std::function<void(TMenuWindowTest&)> Prepare;
  };
  const std::vector<TCase> Cases = {
      {"no install.ini", [](TMenuWindowTest&) {}},
      {"readable text",
       [](TMenuWindowTest& Test) {
         WriteBytes(Test.Medium.File("install.ini"), BytesOf(MenuText("X", "\\back.bmp", {})));
       }},
      {"bad entry",
       [](TMenuWindowTest& Test) {
         Test.WriteMenu(MenuText("X", "\\back.bmp", {"0,10,10,100,30,Fine", "9,x,1,1,1,Bad"}));
       }},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    std::filesystem::remove(Medium.File("install.ini"));
    Messages.clear();
    RestartApplication();
    Case.Prepare(*this);
    Open();
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Kind, mkMessage);
    EXPECT_EQ(Messages[0].Caption, "Install");
    EXPECT_EQ(Messages[0].Text, "Load system info. fail!");
    EXPECT_TRUE(Application().IsTerminated());
    EXPECT_FALSE(FormMain->Window().Visible());
    EXPECT_EQ(FormMain->Window().Caption(), "Installation");
    EXPECT_TRUE(FormMain->ButtonControls.empty());
    EXPECT_TRUE(FormMain->ImageControls.empty());
    // The message loop ends at once, without offering the menu.
    Application().Run(FormMain->Window());
    EXPECT_FALSE(FormMain->Window().Visible());
    FormMain.reset();
  }
}

TEST_F(TMenuWindowTest, PictureFailureIsReportedAndTheWindowOpensWithItsCaptionOnly) {
  WriteBytes(Medium.File("back.gif"), MakeBmp(MakeQuadrants(8, 8, Colours)));
  WriteBytes(Medium.File("broken.jpg"), {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F'});
  struct TCase {
    std::string Picture;
    std::string Report;  // the start of it
  };
  const std::vector<TCase> Cases = {
      {"\\missing.bmp", "Cannot open file " + Root() + "/missing.bmp"},
      {"\\back.gif", "Unknown picture file extension (.gif)"},
      {"", "Unknown picture file extension (.)"},  // the drive alone has no extension
      {"\\broken.jpg", "Cannot load picture " + Root() + "/broken.jpg"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Picture);
    Messages.clear();
    WriteMenu(MenuText("Broken", Case.Picture, {"2,10,10,100,30,Run,\\run.exe"}));
    Open();
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Kind, mkErrorReport);
    EXPECT_EQ(Messages[0].Caption, "Install");
    EXPECT_EQ(Messages[0].Text.substr(0, Case.Report.size()), Case.Report);
    EXPECT_EQ(FormMain->Window().Caption(), "Broken");
    EXPECT_TRUE(FormMain->ButtonControls.empty());
    EXPECT_TRUE(FormMain->ImageControls.empty());
    EXPECT_EQ(FormMain->FormInfo->Menu.Entries[0].ControlName, "");
    ShowAndSettle(Window());
    EXPECT_EQ(PixelAt(Window(), 100, 100), PixelAt(Window(), 500, 300));  // no picture
    EXPECT_NE(PixelAt(Window(), 100, 100), Red);
    FormMain.reset();
    Settle();
  }
}

}  // namespace
