// The menu window built in-process from a description in a temporary folder, shown on
// the tests' Xvfb through the FLTK backend, with a recording fake platform.
// GoogleTest first: the X11 headers define macros such as None that it uses as names.
#include <gtest/gtest.h>
// clang-format off
#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xutil.h>
// clang-format on

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Application.h"
#include "MenuFixture.h"
#include "TestPictures.h"
#include "Xvfb.h"

namespace {

constexpr TColour Red{255, 0, 0}, Green{0, 255, 0}, Blue{0, 0, 255}, White{255, 255, 255};
constexpr TColour Colours[4] = {Red, Green, Blue, White};

class TMenuWindowTest : public TMenuFixture {
 public:
  void SetUp() override {
    TMenuFixture::SetUp();
    WriteBytes(Medium.File("back.bmp"), BmpBytes(Quarters(8, 8, Colours)));
  }

  void Open() { FormMain = CreateCentred<TFormMain>(Platform); }
  void OpenMenu(const std::vector<std::string>& Entries) {
    WriteMenu(MenuText("Setup", "\\back.bmp", Entries));
    Open();
  }
};

// Entries of every kind, the second and fourth click areas.
const std::vector<std::string> MixedEntries = {
    "2,10,20,100,30,Run,\\setup\\setup.exe",
    "3,50,60,70,40,@@@,\\readme.txt",
    "0,100,110,120,50,Exit",
    "1,150,160,130,60,@@@,\\a.exe,\\b.exe",
    "0,200,200,100,30,",
    "3,260,300,90,30,@@@ ,\\doc.txt",
    "1,290,300,90,30,@@,\\nine.exe,\\nt.exe",
};

TEST_F(TMenuWindowTest, BuildsOneControlPerEntryNamedByItsIndex) {
  OpenMenu(MixedEntries);
  struct TExpected {
    std::string Name;
    int Left, Top, Width, Height;
    std::string Label;  // what a push button shows; empty for click areas
    std::string Hint;
  };
  const std::vector<TExpected> Expected = {
      {"Button0", 20, 10, 100, 30, "Run", Root() + "/setup/setup.exe"},
      {"Image1", 60, 50, 70, 40, "", Root() + "/readme.txt"},
      {"Button2", 110, 100, 120, 50, "Exit", ""},
      {"Image3", 160, 150, 130, 60, "", ""},
      {"Button4", 200, 200, 100, 30, "Button4", ""},  // an empty caption shows the name
      {"Button5", 300, 260, 90, 30, "@@@ ", Root() + "/doc.txt"},  // only "@@@" is a click area
      {"Button6", 300, 290, 90, 30, "@@", ""},
  };
  const auto& Entries = FormMain->FormInfo->Entries;
  ASSERT_EQ(Entries.size(), Expected.size());
  std::vector<std::string> ButtonNames, ImageNames;
  for (auto& Button : FormMain->ButtonControls) ButtonNames.push_back(Button->Name());
  for (auto& Image : FormMain->ImageControls) ImageNames.push_back(Image->Name());
  EXPECT_EQ(ButtonNames,
            (std::vector<std::string>{"Button0", "Button2", "Button4", "Button5", "Button6"}));
  EXPECT_EQ(ImageNames, (std::vector<std::string>{"Image1", "Image3"}));

  auto Control = [&](const std::string& Name) -> TControl& {
    for (auto& Button : FormMain->ButtonControls)
      if (Button->Name() == Name) return *Button;
    for (auto& Image : FormMain->ImageControls)
      if (Image->Name() == Name) return *Image;
    throw std::runtime_error("no control " + Name);
  };
  for (std::size_t Index = 0; Index < Expected.size(); ++Index) {
    const auto& Want = Expected[Index];
    SCOPED_TRACE(Want.Name);
    EXPECT_EQ(Entries[Index]->ControlName, Want.Name);
    Fl_Widget& Widget = *FltkWidget(Control(Want.Name));
    EXPECT_EQ(Widget.x(), Want.Left);
    EXPECT_EQ(Widget.y(), Want.Top);
    EXPECT_EQ(Widget.w(), Want.Width);
    EXPECT_EQ(Widget.h(), Want.Height);
    EXPECT_EQ(std::string(Widget.tooltip() ? Widget.tooltip() : ""), Want.Hint);
    EXPECT_EQ(std::string(Widget.label() ? Widget.label() : ""), Want.Label);
  }
}

TEST_F(TMenuWindowTest, WindowHasItsFixedLayoutAndTheDescriptionsCaption) {
  OpenMenu({"0,10,10,100,30,Exit"});
  ShowAndSettle(Window());
  EXPECT_EQ(Window().w(), 535);
  EXPECT_EQ(Window().h(), 336);
  EXPECT_EQ(std::string(Window().label()), "Setup");
  // Centred on the 1024 x 768 screen, halves truncated.
  EXPECT_EQ(Window().x(), (TestScreenWidth - 535) / 2);
  EXPECT_EQ(Window().y(), (TestScreenHeight - 336) / 2);
  // The fixed frame: the window tells the window manager it cannot be resized.
  XSizeHints Hints{};
  long Supplied = 0;
  ASSERT_TRUE(XGetWMNormalHints(fl_display, fl_xid(&Window()), &Hints, &Supplied));
  EXPECT_TRUE(Hints.flags & PMinSize);
  EXPECT_TRUE(Hints.flags & PMaxSize);
  EXPECT_EQ(Hints.min_width, 535);
  EXPECT_EQ(Hints.max_width, 535);
  EXPECT_EQ(Hints.min_height, 336);
  EXPECT_EQ(Hints.max_height, 336);
  // The buttons' font is asked for by name at 20 pixels.
  Fl_Widget& Button = *FltkWidget(*FormMain->ButtonControls[0]);
  EXPECT_STREQ(Fl::get_font(Button.labelfont()), "MS Sans Serif");
  EXPECT_EQ(Button.labelsize(), 20);
}

TEST_F(TMenuWindowTest, EmptyCaptionGivesAnEmptyTitleBar) {
  WriteMenu(MenuText("", "\\back.bmp", {}));
  Open();
  ShowAndSettle(Window());
  char* Title = nullptr;
  ASSERT_TRUE(XFetchName(fl_display, fl_xid(&Window()), &Title) || Title == nullptr);
  EXPECT_EQ(std::string(Title ? Title : ""), "");
  if (Title) XFree(Title);
  EXPECT_TRUE(Messages.empty());
  EXPECT_TRUE(FormMain->ButtonControls.empty());
  EXPECT_TRUE(FormMain->ImageControls.empty());
}

// A description written on Windows holds Windows-1252 text, one written on Linux
// UTF-8; both reach the display as UTF-8, while the description keeps its bytes.
TEST_F(TMenuWindowTest, DescriptionTextIsShownAsUtf8InEitherEncoding) {
  struct TCase {
    const char* Name;
    std::string Caption, Button, Program;
  };
  const TCase Cases[] = {
      {"Windows-1252", "Installation \x96 Caf\xe9", "D\xe9marrer", "\\D\xe9marrer\\setup.exe"},
      {"UTF-8", "Installation \u2013 Caf\u00e9", "D\u00e9marrer", "\\D\u00e9marrer\\setup.exe"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    WriteMenu(MenuText(Case.Caption, "\\back.bmp",
                       {"2,10,10,200,30," + Case.Button + "," + Case.Program}));
    Open();
    ShowAndSettle(Window());
    EXPECT_EQ(WindowManagerTitle(Window()), "Installation \u2013 Caf\u00e9");
    EXPECT_STREQ(Window().label(), "Installation \u2013 Caf\u00e9");
    EXPECT_EQ(FormMain->Window().Caption(), Case.Caption);
    EXPECT_EQ(FormMain->FormInfo->Caption, Case.Caption);
    ASSERT_EQ(FormMain->ButtonControls.size(), 1u);
    Fl_Widget& Button = *FltkWidget(*FormMain->ButtonControls[0]);
    EXPECT_STREQ(Button.label(), "D\u00e9marrer");
    EXPECT_EQ(std::string(Button.tooltip()), Root() + "/D\u00e9marrer/setup.exe");
    FormMain.reset();
    Settle();
  }
}

// Picture first, then the click areas, then the push buttons, whatever the entry order.
TEST_F(TMenuWindowTest, ClickAreasLieAbovePictureAndBeneathEveryButton) {
  OpenMenu({"0,10,10,100,30,First", "3,0,0,200,100,@@@,\\a.txt", "0,60,150,100,30,Last",
            "3,150,300,100,100,@@@,\\b.txt"});
  Fl_Window& Menu = Window();
  std::vector<Fl_Widget*> Expected = {
      FltkWidget(*FormMain->Image1), FltkWidget(*FormMain->ImageControls[0]),
      FltkWidget(*FormMain->ImageControls[1]), FltkWidget(*FormMain->ButtonControls[0]),
      FltkWidget(*FormMain->ButtonControls[1])};
  std::vector<Fl_Widget*> Children(Menu.array(), Menu.array() + Menu.children());
  EXPECT_EQ(Children, Expected);

  // The pointer finds the button where it overlaps the click area declared after it,
  // and the click area where it lies over the picture alone.
  ShowAndSettle(Menu);
  MovePointer(Menu, 20, 20);
  EXPECT_EQ(Fl::belowmouse(), FltkWidget(*FormMain->ButtonControls[0]));
  MovePointer(Menu, 100, 80);
  EXPECT_EQ(Fl::belowmouse(), FltkWidget(*FormMain->ImageControls[0]));
  MovePointer(Menu, 200, 70);
  EXPECT_EQ(Fl::belowmouse(), FltkWidget(*FormMain->ButtonControls[1]));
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
    WriteBytes(Medium.File("back.bmp"), RunLengthBmpBytes(Quarters(8, 8, Colours), BitCount));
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

TEST_F(TMenuWindowTest, KeyboardFocusMovesThroughPushButtonsInEntryOrder) {
  OpenMenu({"0,10,10,100,30,One", "3,50,10,100,30,@@@,\\a.txt", "0,90,10,100,30,Two",
            "0,130,10,100,30,Three"});
  ShowAndSettle(Window());
  Fl_Widget* One = FltkWidget(*FormMain->ButtonControls[0]);
  Fl_Widget* Two = FltkWidget(*FormMain->ButtonControls[1]);
  Fl_Widget* Three = FltkWidget(*FormMain->ButtonControls[2]);
  Fl_Widget* Area = FltkWidget(*FormMain->ImageControls[0]);
  EXPECT_FALSE(Area->take_focus());
  One->take_focus();
  std::vector<Fl_Widget*> Visited;
  for (int Press = 0; Press < 4; ++Press) {
    Fl::e_keysym = FL_Tab;
    Fl::e_state = 0;
    Fl::e_text = const_cast<char*>("\t");
    Fl::e_length = 1;
    Fl::handle(FL_KEYBOARD, &Window());
    Visited.push_back(Fl::focus());
  }
  EXPECT_EQ(Visited, (std::vector<Fl_Widget*>{Two, Three, One, Two}));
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
  WriteBytes(Medium.File("back.gif"), BmpBytes(Quarters(8, 8, Colours)));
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
    EXPECT_EQ(FormMain->FormInfo->Entries[0]->ControlName, "");
    ShowAndSettle(Window());
    EXPECT_EQ(PixelAt(Window(), 100, 100), PixelAt(Window(), 500, 300));  // no picture
    EXPECT_NE(PixelAt(Window(), 100, 100), Red);
    FormMain.reset();
    Settle();
  }
}

}  // namespace
