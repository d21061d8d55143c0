// menutool.exe design as a Windows author meets it: the real program under Wine's X11
// driver on a private Xvfb, worked with the real pointer and keyboard through xdotool.
// A control of the demo menu dragged and saved loads in its new place, in the language
// chosen in the toolbar, and at twice the size with the canvas scrolled; a hint typed
// in the panel and a button picture chosen there are saved in [Style], a caption the
// description cannot hold is refused once and not saved; at 144 dpi the
// window and the menu on its canvas are drawn half as large again.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "LauncherRun.h"
#include "PictureWriters.h"
#include "TestFiles.h"
#include "UDescriptionText.h"
#include "UErrorCode.h"
#include "WinePrefix.h"
#include "Xvfb.h"

namespace {

using namespace std::chrono_literals;

// Generous: a cold Windows program takes a second or more on a loaded machine.
constexpr auto Patience = 30s;

// The canvas's background around the menu, and the margin it leaves, in units.
constexpr uint32_t CanvasGrey = 0xDEDEDE;
constexpr int CanvasMargin = 10;
// The menu's size in units, and the designer window's client area at 96 dpi.
constexpr int MenuWidth = 535, MenuHeight = 336;
constexpr int DesignerWidth = 885;

// The demo's Install button: left, top, width, height in units.
constexpr int InstallLeft = 345, InstallTop = 64, InstallWidth = 170, InstallHeight = 36;
// The toolbar's language box, in units from the canvas's top left corner: after the
// toolbar's buttons, above the canvas.
constexpr int LanguageBoxX = 700, LanguageBoxY = -18;
// The demo's Exit button, near the menu's bottom right corner.
constexpr int ExitLeft = 345, ExitTop = 276;
// In the panel, in units from its top left corner beside the canvas: a point inside
// the Caption and Hint fields, and the "..." beside Button picture.
constexpr int PanelFieldX = 130, CaptionY = 127, HintY = 361;
constexpr int PictureChooserX = 307, ButtonPictureY = 393;

struct TBox {
  int Left = -1, Top = -1, Width = 0, Height = 0;
};

// The longest run of the canvas's background along a row (Across) or a column, and
// where it starts.
struct TRun {
  int Length = 0, X = -1, Y = -1;
};
TRun LongestGreyRun(const TBitmap& Grab, bool Across) {
  TRun Longest;
  const int Lines = Across ? Grab.Height : Grab.Width, Steps = Across ? Grab.Width : Grab.Height;
  for (int Line = 0; Line < Lines; ++Line)
    for (int Step = 0, Length = 0; Step < Steps; ++Step) {
      const int X = Across ? Step : Line, Y = Across ? Line : Step;
      Length = PixelAt(Grab, X, Y) == CanvasGrey ? Length + 1 : 0;
      if (Length > Longest.Length)
        Longest = {Length, Across ? X - Length + 1 : X, Across ? Y : Y - Length + 1};
    }
  return Longest;
}

// Where the canvas is in a grab of the window: its margins of plain background are the
// longest runs of it, across at its top and down at its left.
TBox CanvasIn(const TBitmap& Grab) {
  const TRun Top = LongestGreyRun(Grab, true), Left = LongestGreyRun(Grab, false);
  return {Top.X, Left.Y, Top.Length, Left.Length};
}

std::string TextOf(const std::string& Path) {
  const std::vector<uint8_t> Bytes = ReadBytes(Path);
  return std::string(Bytes.begin(), Bytes.end());
}

// The entries that Stored (install.ini) in Folder loads, through the launcher's loader.
TDescriptionMenu LoadedMenu(const std::string& Folder, const std::string& Stored = "install.ini") {
  Output(std::string(MENUTOOL_PATH) + " unpack '" + Folder + "/" + Stored + "' '" + Folder +
         "/unpacked.txt'");
  TDescriptionText Text;
  Text.Read(TextOf(Folder + "/unpacked.txt"));
  TDescriptionMenu Menu;
  EXPECT_EQ(Text.GetMenu(Menu), ecOk) << "install.ini does not load";
  return Menu;
}

// Polls until Path's text differs from Before; gives whether it did.
bool WaitForChange(const std::string& Path, const std::string& Before) {
  const auto End = std::chrono::steady_clock::now() + Patience;
  while (TextOf(Path) == Before && std::chrono::steady_clock::now() < End)
    std::this_thread::sleep_for(100ms);
  return TextOf(Path) != Before;
}

bool WaitForFile(const std::string& Path) {
  const auto End = std::chrono::steady_clock::now() + Patience;
  while (!std::filesystem::exists(Path) && std::chrono::steady_clock::now() < End)
    std::this_thread::sleep_for(100ms);
  return std::filesystem::exists(Path);
}

class TWindowsDesignerTest : public ::testing::Test {
 protected:
  // One display large enough for the designer at 144 dpi, and one prefix for the suite:
  // making a prefix takes many seconds.
  static void SetUpTestSuite() {
    Display = std::make_unique<TXvfb>(1600, 1100);
    setenv("DISPLAY", Display->Display().c_str(), 1);
    Prefix = std::make_unique<TWinePrefix>();
  }
  static void TearDownTestSuite() {
    Prefix.reset();
    Display.reset();
  }

  void SetUp() override {
    ASSERT_TRUE(std::filesystem::exists(WINDOWS_MENUTOOL))
        << WINDOWS_MENUTOOL << " is missing: scripts/build-windows.sh builds it";
    std::filesystem::copy(DEMO_SOURCE, Medium(), std::filesystem::copy_options::recursive);
  }

  // The next test looks for a window of the same title.
  void TearDown() override {
    if (!Window.empty()) Output("xdotool mousemove --window " + Window + " 20 20 key ctrl+q");
    EXPECT_EQ(WaitFor("xdotool search --onlyvisible --name ' - menu designer$' >/dev/null || "
                      "echo gone",
                      Patience),
              "gone");
    Designer.reset();
  }

  // Starts the designer on the medium and waits until its canvas shows the menu, so that
  // the pointer reaches a window that is ready for it.
  void StartDesigner() {
    Designer = std::make_unique<TWineRun>(*Prefix, Work.Path().string(), WINDOWS_MENUTOOL,
                                          Work.File("designer-stderr.log"),
                                          std::vector<std::string>{"design", "Z:" + Medium()});
    Window =
        WaitFor("xdotool search --onlyvisible --name ' - menu designer$' | head -n 1", Patience);
    ASSERT_FALSE(Window.empty()) << "no designer window appeared";
    const auto End = std::chrono::steady_clock::now() + Patience;
    do {
      std::this_thread::sleep_for(200ms);
      Canvas = CanvasIn(GrabWindow(Window, Work.File("designer.ppm")));
    } while (Canvas.Width < 2 * CanvasMargin + MenuWidth && std::chrono::steady_clock::now() < End);
    ASSERT_GE(Canvas.Width, 2 * CanvasMargin + MenuWidth) << "no canvas with the menu";
  }

  // A point of the menu, in units, where the window shows it at Scale.
  int WindowX(double Scale, double X) const {
    return Canvas.Left + static_cast<int>(std::lround((CanvasMargin + X) * Scale));
  }
  int WindowY(double Scale, double Y) const {
    return Canvas.Top + static_cast<int>(std::lround((CanvasMargin + Y) * Scale));
  }

  // Drags the Install button by (24, 16) units at 96 dpi and saves with Ctrl+S.
  void DragInstallAndSave() {
    Drag(WindowX(1, InstallLeft + InstallWidth / 2), WindowY(1, InstallTop + InstallHeight / 2), 24,
         16);
    Output("xdotool key ctrl+s");
  }

  // Clicks at a point of the panel, in units at 96 dpi; the panel begins where the
  // canvas ends.
  void ClickPanel(int X, int Y) {
    Output("xdotool mousemove --window " + Window + " " +
           std::to_string(Canvas.Left + Canvas.Width + X) + " " + std::to_string(Canvas.Top + Y) +
           " sleep 0.2 click 1 sleep 0.3");
  }

  // Clicks the demo's Install button on the canvas, which selects it.
  void SelectInstall() {
    Output("xdotool mousemove --window " + Window + " " +
           std::to_string(WindowX(1, InstallLeft + 20)) + " " +
           std::to_string(WindowY(1, InstallTop + 10)) + " click 1 sleep 0.3");
  }

  // Drags from (X, Y) of the window by (Across, Down) pixels, in steps as a hand does.
  void Drag(int X, int Y, int Across, int Down) {
    const std::string At = "mousemove --window " + Window + " ";
    Output("xdotool " + At + std::to_string(X) + " " + std::to_string(Y) +
           " sleep 0.2 mousedown 1 sleep 0.2 " + At + std::to_string(X + Across / 2) + " " +
           std::to_string(Y + Down / 2) + " sleep 0.2 " + At + std::to_string(X + Across) + " " +
           std::to_string(Y + Down) + " sleep 0.2 mouseup 1 sleep 0.3");
  }

  // Picks the item Steps below the one shown in the toolbar's language box.
  void PickLanguage(int Steps) {
    std::string Downs;
    for (int Step = 0; Step < Steps; ++Step) Downs += " Down";
    Output("xdotool mousemove --window " + Window + " " +
           std::to_string(Canvas.Left + LanguageBoxX) + " " +
           std::to_string(Canvas.Top + LanguageBoxY) + " click 1 sleep 0.5 key --delay 100" +
           Downs + " Return");
  }

  std::string Medium() const { return Work.File("medium"); }

  TTempFolder Work;
  std::unique_ptr<TWineRun> Designer;
  std::string Window;
  TBox Canvas;
  static std::unique_ptr<TXvfb> Display;
  static std::unique_ptr<TWinePrefix> Prefix;
};

std::unique_ptr<TXvfb> TWindowsDesignerTest::Display;
std::unique_ptr<TWinePrefix> TWindowsDesignerTest::Prefix;

// Install dragged by (24, 16) units and saved with Ctrl+S: install.ini loads with it
// there, drawn to the snapping grid or a neighbour's edge at most SnapDistance away,
// and the other controls where they were.
TEST_F(TWindowsDesignerTest, ADraggedControlIsSavedWhereItWasDropped) {
  StartDesigner();
  DragInstallAndSave();
  ASSERT_TRUE(WaitForFile(Medium() + "/install.ini")) << "nothing was saved";

  const TDescriptionMenu Menu = LoadedMenu(Medium());
  ASSERT_EQ(Menu.Entries.size(), 6u);
  EXPECT_NEAR(Menu.Entries[0].Left, InstallLeft + 24, 4);
  EXPECT_NEAR(Menu.Entries[0].Top, InstallTop + 16, 4);
  EXPECT_EQ(Menu.Entries[0].Width, InstallWidth);
  EXPECT_EQ(Menu.Entries[1].Left, InstallLeft) << "a control that was not dragged moved";
  EXPECT_EQ(Menu.Entries[1].Top, 110);
  EXPECT_NE(TextOf(Medium() + "/install.txt").find("Button1=2,"), std::string::npos);
}

// At twice the size the menu is larger than the canvas: the wheel over it scrolls it
// down and, with Shift, across, to its bottom right corner, where the canvas's margin
// shows below and right of it; the keyboard focus stays in the findings list, as the
// wheel turns what is under the pointer. Exit, dragged there by (48, 32) pixels, is saved
// moved by (24, 16) units: the press and the drop are read where the scrolled menu shows
// them.
TEST_F(TWindowsDesignerTest, AtTwiceTheSizeTheCanvasScrollsAndADragThereIsSavedInPlace) {
  StartDesigner();
  std::string Wheel;
  for (int Notch = 0; Notch < 15; ++Notch) Wheel += " click 5";
  const std::string At = "mousemove --window " + Window + " ";
  Output("xdotool key ctrl+2 sleep 0.5 " + At + std::to_string(Canvas.Left + 40) + " " +
         std::to_string(Canvas.Top + Canvas.Height + 20) + " click 1 sleep 0.3 " + At +
         std::to_string(WindowX(1, 100)) + " " + std::to_string(WindowY(1, 100)) + " sleep 0.3" +
         Wheel + " keydown shift" + Wheel + " keyup shift sleep 0.5");
  // The margins are the longest runs of the canvas's background: the first row of the
  // one below the menu is its bottom edge, the first column of the one at its right its
  // right edge.
  const TBitmap Grab = GrabWindow(Window, Work.File("scrolled.ppm"));
  const TRun Below = LongestGreyRun(Grab, true), Right = LongestGreyRun(Grab, false);
  ASSERT_GT(Below.Y, Canvas.Top + 100) << "the menu did not scroll down";
  ASSERT_GT(Right.X, Canvas.Left + 100) << "the menu did not scroll across";
  ASSERT_LT(Right.X, Canvas.Left + Canvas.Width) << "the menu did not scroll across";
  const int ExitX = Right.X - 2 * (MenuWidth - (ExitLeft + InstallWidth / 2));
  const int ExitY = Below.Y - 2 * (MenuHeight - (ExitTop + InstallHeight / 2));
  Drag(ExitX, ExitY, 48, 32);
  Output("xdotool key ctrl+s");
  ASSERT_TRUE(WaitForFile(Medium() + "/install.ini")) << "nothing was saved";

  const TDescriptionMenu Menu = LoadedMenu(Medium());
  ASSERT_EQ(Menu.Entries.size(), 6u);
  EXPECT_NEAR(Menu.Entries[4].Left, ExitLeft + 24, 4);
  EXPECT_NEAR(Menu.Entries[4].Top, ExitTop + 16, 4);
  EXPECT_EQ(Menu.Entries[4].Width, InstallWidth);
  EXPECT_EQ(Menu.Entries[0].Left, InstallLeft) << "a control that was not dragged moved";
  EXPECT_EQ(Menu.Entries[0].Top, InstallTop);
}

// At twice the size the lower part of the menu is out of view: the click area at its top,
// dragged down past the canvas's bottom edge and held there, scrolls the menu along and
// goes on down with it, to the window's bottom edge, further than the canvas shows.
TEST_F(TWindowsDesignerTest, ADragHeldPastTheCanvasEdgeScrollsAlong) {
  StartDesigner();
  // The click area's centre, at twice the size, on the canvas scrolled to its top left.
  const int AreaTop = 24, AreaHeight = 96;
  const int X = Canvas.Left + CanvasMargin + 2 * (24 + 290 / 2);
  const int Y = Canvas.Top + CanvasMargin + 2 * (AreaTop + AreaHeight / 2);
  const int Below = Canvas.Top + Canvas.Height + 30;
  const std::string At = "mousemove --window " + Window + " " + std::to_string(X) + " ";
  Output("xdotool key ctrl+2 sleep 0.5 " + At + std::to_string(Y) + " sleep 0.2 mousedown 1 " + At +
         std::to_string((Y + Below) / 2) + " sleep 0.2 " + At + std::to_string(Below) +
         " sleep 2 mouseup 1 sleep 0.3 key ctrl+s");
  ASSERT_TRUE(WaitForFile(Medium() + "/install.ini")) << "nothing was saved";

  const TDescriptionMenu Menu = LoadedMenu(Medium());
  ASSERT_EQ(Menu.Entries.size(), 6u);
  // Where the pointer was let go, on the canvas as it first showed, the area would have
  // come down by about (Below - Y) / 2 units: some 120.
  EXPECT_EQ(Menu.Entries[5].Top, MenuHeight - AreaHeight) << "the menu did not scroll along";
  EXPECT_NEAR(Menu.Entries[5].Left, 24, 4);
}

// Install selected, a hint typed into the panel and a button picture chosen with its
// "..." in Windows' own file dialog: the saved description carries both in [Style],
// the picture as a path from the medium's root, and loads with them.
TEST_F(TWindowsDesignerTest, AHintAndAButtonPictureSetInThePanelAreSaved) {
  std::filesystem::create_directory(Medium() + "/buttons");
  WriteBytes(Medium() + "/buttons/install.png",
             EncodePng(MakeQuadrants(170, 36, {0x2050A0, 0x2050A0, 0x3060B0, 0x3060B0})));
  StartDesigner();
  SelectInstall();
  ClickPanel(PanelFieldX, HintY);
  Output("xdotool type --delay 40 'Starts the setup' && xdotool key Return sleep 0.3");
  ClickPanel(PictureChooserX, ButtonPictureY);
  const std::string Dialog =
      WaitFor("xdotool search --onlyvisible --name '^Open$' | head -n 1", Patience);
  ASSERT_FALSE(Dialog.empty()) << "no file dialog for the button picture";
  std::string Typed = "Z:" + Medium() + "/buttons/install.png";
  std::replace(Typed.begin(), Typed.end(), '/', '\\');
  Output("sleep 1; xdotool type --delay 40 '" + Typed + "' && xdotool key Return");
  ASSERT_EQ(
      WaitFor("xdotool search --onlyvisible --name '^Open$' >/dev/null || echo gone", Patience),
      "gone");
  Output("xdotool mousemove --window " + Window + " 20 20 key ctrl+s");
  ASSERT_TRUE(WaitForFile(Medium() + "/install.ini")) << "nothing was saved";

  const std::string Text = TextOf(Medium() + "/install.txt");
  EXPECT_NE(Text.find("[Style]"), std::string::npos) << Text;
  EXPECT_NE(Text.find("Hint1=Starts the setup"), std::string::npos) << Text;
  EXPECT_NE(Text.find("Picture1=\\buttons\\install.png"), std::string::npos) << Text;
  const TDescriptionMenu Menu = LoadedMenu(Medium());
  ASSERT_EQ(Menu.Entries.size(), 6u);
  EXPECT_EQ(Menu.Entries[0].Style.Hint, "Starts the setup");
  EXPECT_EQ(Menu.Entries[0].Style.Picture, "\\buttons\\install.png");
  EXPECT_EQ(Menu.Entries[1].Style.Hint, "") << "a control that was not selected changed";
}

// A caption with a comma typed for Install and entered: the message says why, once (it
// takes the focus from the field, which must not refuse the caption a second time), the
// field goes back to the caption it had, and that is the one saved.
TEST_F(TWindowsDesignerTest, ACaptionThatCannotBeWrittenIsRefusedOnceAndNotSaved) {
  StartDesigner();
  SelectInstall();
  ClickPanel(PanelFieldX, CaptionY);
  Output("xdotool key End shift+Home type --delay 40 'Install, now' && xdotool key Return");
  ASSERT_FALSE(WindowNamed("Not applied", Patience).empty()) << "the refusal was not shown";
  Output("sleep 1; xdotool key Return");
  EXPECT_TRUE(WaitUntilGone("Not applied", Patience)) << "the refusal was shown again";
  Output("xdotool mousemove --window " + Window + " 20 20 key ctrl+s");
  ASSERT_TRUE(WaitForFile(Medium() + "/install.ini")) << "nothing was saved";

  EXPECT_EQ(TextOf(Medium() + "/install.txt").find("Install, now"), std::string::npos);
  const TDescriptionMenu Menu = LoadedMenu(Medium());
  ASSERT_EQ(Menu.Entries.size(), 6u);
  EXPECT_EQ(Menu.Entries[0].Caption, "Install");
}

// German beside the default menu, both packed: German chosen in the toolbar's box, its
// Install dragged and saved, install.de.ini loads with it moved and its German caption,
// and the default menu's files are as they were. A language added there starts as a
// copy of the default menu and is saved beside it.
TEST_F(TWindowsDesignerTest, AControlMovedInALanguageIsSavedInThatLanguageOnly) {
  std::string German = TextOf(Medium() + "/install.txt");
  German.replace(German.find(",Install,"), 9, ",Installieren,");
  WriteText(Medium() + "/install.de.txt", German);
  for (const std::string Tag : {"", ".de"})
    Output(std::string(MENUTOOL_PATH) + " pack '" + Medium() + "/install" + Tag + ".txt' '" +
           Medium() + "/install" + Tag + ".ini'");
  const std::string Default = TextOf(Medium() + "/install.ini");
  const std::string GermanStored = TextOf(Medium() + "/install.de.ini");
  ASSERT_FALSE(Default.empty());
  ASSERT_FALSE(GermanStored.empty());

  StartDesigner();
  PickLanguage(1);
  ASSERT_FALSE(
      WaitFor("xdotool search --onlyvisible --name ' \\[de\\] - menu designer$'", Patience).empty())
      << "German was not chosen";
  DragInstallAndSave();
  ASSERT_TRUE(WaitForChange(Medium() + "/install.de.ini", GermanStored)) << "German was not saved";

  const TDescriptionMenu Menu = LoadedMenu(Medium(), "install.de.ini");
  ASSERT_EQ(Menu.Entries.size(), 6u);
  EXPECT_EQ(Menu.Entries[0].Caption, "Installieren");
  EXPECT_NEAR(Menu.Entries[0].Left, InstallLeft + 24, 4);
  EXPECT_NEAR(Menu.Entries[0].Top, InstallTop + 16, 4);
  EXPECT_EQ(TextOf(Medium() + "/install.ini"), Default);
  EXPECT_EQ(TextOf(Medium() + "/install.txt").find("Installieren"), std::string::npos);

  // The items: install.txt, de, then New language, which asks for the tag.
  PickLanguage(1);
  const std::string Question =
      WaitFor("xdotool search --onlyvisible --name '^New language$' | head -n 1", Patience);
  ASSERT_FALSE(Question.empty()) << "no question for the new language's tag";
  Output("xdotool mousemove --window " + Question + " 10 10 type --delay 80 fr");
  Output("xdotool key Return");
  ASSERT_FALSE(
      WaitFor("xdotool search --onlyvisible --name ' \\[fr\\] - menu designer$'", Patience).empty())
      << "French was not added";
  Output("xdotool mousemove --window " + Window + " 20 20 key ctrl+s");
  ASSERT_TRUE(WaitForFile(Medium() + "/install.fr.ini")) << "French was not saved";
  EXPECT_EQ(LoadedMenu(Medium(), "install.fr.ini").Entries.at(0).Caption, "Install")
      << "French is not a copy of the default menu";
  EXPECT_EQ(TextOf(Medium() + "/install.ini"), Default);
}

// At 144 dpi the chrome and the menu on the canvas are drawn half as large again: the
// author sees the menu as users at 150 % will.
TEST_F(TWindowsDesignerTest, At144DpiTheWindowAndCanvasAreScaled) {
  // Wine reads the density when its server starts: the server is ended after each change.
  struct TDensity {
    explicit TDensity(const std::string& Dpi) { Set(Dpi); }
    ~TDensity() { Set("96"); }
    static void Set(const std::string& Dpi) {
      Prefix->Run({"wine", "reg", "add", "HKCU\\Control Panel\\Desktop", "/v", "LogPixels", "/t",
                   "REG_DWORD", "/d", Dpi, "/f"});
      Prefix->Run({"wineserver", "-k"});
    }
  } const At144("144");
  StartDesigner();
  EXPECT_NEAR(Canvas.Width, std::lround(1.5 * (MenuWidth + 2 * CanvasMargin)), 2);
  EXPECT_NEAR(Canvas.Height, std::lround(1.5 * (MenuHeight + 2 * CanvasMargin)), 2);
  const std::string Geometry = Output("xwininfo -id " + Window);
  const auto Width = std::atoi(Geometry.c_str() + Geometry.find("Width:") + 6);
  EXPECT_GE(Width, std::lround(1.5 * DesignerWidth)) << Geometry;
}

}  // namespace
