// menutool design from outside, on a private Xvfb, worked with the real pointer and
// keyboard through xdotool: what it saves, what it asks before losing changes, and a
// new menu made in an empty folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "LauncherRun.h"
#include "MenuToolRun.h"
#include "PictureWriters.h"
#include "TestFiles.h"
#include "UDescriptionText.h"
#include "UErrorCode.h"
#include "Xvfb.h"

namespace {

using namespace std::chrono_literals;

// Where the designer's canvas puts the menu's top left corner in its window at 96 dpi:
// under the menu bar (26) and the toolbar (36), inside the canvas's margin (10).
constexpr int CanvasX = 10, CanvasY = 72;

// menutool design FOLDER in the background on the suite's display; killed at the end
// if it is still running.
class TDesignerRun : public TChildRun {
 public:
  explicit TDesignerRun(const std::string& Folder) {
    Pid = fork();
    if (Pid == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      execl(MENUTOOL_PATH, MENUTOOL_PATH, "design", Folder.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
  }
};

// Polls until File's text differs from Before, for up to ten seconds.
std::string WaitForChange(const std::string& File, const std::string& Before) {
  const auto End = std::chrono::steady_clock::now() + 10s;
  std::string Text = ReadText(File);
  while (Text == Before && std::chrono::steady_clock::now() < End) {
    std::this_thread::sleep_for(100ms);
    Text = ReadText(File);
  }
  return Text;
}

// Keys to the designer, with the pointer over its window so that it has the focus.
void Keys(const std::string& Window, const std::string& Keys) {
  Output("xdotool mousemove --window " + Window + " 300 500 key --delay 80 " + Keys);
}

// Types Path into the designer's path chooser whose window is Chooser, replacing what
// it shows, and takes it with Return.
void ChoosePath(const std::string& Chooser, const std::string& Path) {
  Output("xdotool mousemove --window " + Chooser + " 20 20 key ctrl+a BackSpace type --delay 10 '" +
         Path + "'");
  Output("xdotool key Return");
}

void DragInWindow(const std::string& Window, int FromX, int FromY, int ToX, int ToY) {
  const std::string At = "mousemove --window " + Window + " ";
  Output("xdotool " + At + std::to_string(FromX) + " " + std::to_string(FromY) +
         " mousedown 1 sleep 0.1 " + At + std::to_string((FromX + ToX) / 2) + " " +
         std::to_string((FromY + ToY) / 2) + " sleep 0.1 " + At + std::to_string(ToX) + " " +
         std::to_string(ToY) + " sleep 0.1 mouseup 1");
}

// The entries that install.ini in Folder loads, through the launcher's loader.
TDescriptionMenu LoadedMenu(const std::string& Folder) {
  const TRun Run = RunMenuTool({"unpack", Folder + "/install.ini", Folder + "/unpacked.txt"});
  EXPECT_EQ(Run.ExitCode, 0) << Run.Err;
  TDescriptionText Text;
  Text.Read(ReadText(Folder + "/unpacked.txt"));
  std::filesystem::remove(Folder + "/unpacked.txt");
  TDescriptionMenu Menu;
  EXPECT_EQ(Text.GetMenu(Menu), ecOk);
  return Menu;
}

class TDesignerTest : public TXvfbSuite {
 protected:
  void SetUp() override {
    // The designer's recent folders go to the test's settings, not the developer's.
    setenv("XDG_CONFIG_HOME", Settings.Path().c_str(), 1);
    WriteBytes(Folder / "back.bmp",
               MakeBmp(MakeQuadrants(535, 336, {0x204060, 0x204060, 0x406080, 0x406080})));
    WriteText(Folder / "setup.sh", "#!/bin/sh\n", true);
    WriteText(Folder / "install.txt", Original);
  }

  TTempFolder Settings;
  TTempFolder Folder;
  const std::string Original =
      "; A small menu.\n"
      "[MainForm]\n"
      "Caption=Designed\n"
      "BackGroundPic=\\back.bmp\n"
      "ButtonCount=3\n"
      "Button1=2,40,40,160,40,Setup,\\setup.sh\n"
      "Button2=0,40,300,160,40,Exit\n"
      "Button3=0,200,300,160,40,Close\n";
};

// A click selects Setup, a drag moves it by (24, 16), arrows add (10, 1); Close is
// deleted and the deletion undone. Saved, only Setup's line changed, and the packed
// menu loads with it in its new place and lints clean.
TEST_F(TDesignerTest, EditsSaveOnlyTheChangedLine) {
  const std::string Text = Folder / "install.txt";
  TDesignerRun Designer(Folder.Path().string());
  const std::string Window = WindowNamed(Folder.Path().string() + " - menu designer");
  ASSERT_FALSE(Window.empty()) << "no designer window appeared";

  ClickWindowAt(Window, CanvasX + 120, CanvasY + 60);
  DragInWindow(Window, CanvasX + 120, CanvasY + 60, CanvasX + 144, CanvasY + 76);
  ASSERT_FALSE(WindowNamed("\\*" + Folder.Path().string() + " - menu designer").empty())
      << "the title shows no unsaved change";
  Keys(Window, "shift+Right Down");
  // Close: selected by a click, deleted, and back with undo; then redo and undo again.
  ClickWindowAt(Window, CanvasX + 380, CanvasY + 220);
  Keys(Window, "Delete ctrl+z ctrl+y ctrl+shift+z ctrl+z Escape");
  EXPECT_FALSE(Output("xdotool search --onlyvisible --name ' - menu designer$'").empty())
      << "Escape closed the designer";
  Keys(Window, "ctrl+s");

  const std::string Saved = WaitForChange(Text, Original);
  std::string Expected = Original;
  Expected.replace(Expected.find("2,40,40,"), 8, "2,57,74,");
  EXPECT_EQ(Saved, Expected);
  EXPECT_FALSE(WindowNamed(Folder.Path().string() + " - menu designer").empty())
      << "the title still shows unsaved changes";
  const TDescriptionMenu Menu = LoadedMenu(Folder.Path().string());
  ASSERT_EQ(Menu.Entries.size(), 3u);
  EXPECT_EQ(Menu.Entries[0].Left, 74);
  EXPECT_EQ(Menu.Entries[0].Top, 57);
  const TRun Lint = RunMenuTool({"lint", Folder.Path().string()});
  EXPECT_EQ(Lint.ExitCode, 0) << Lint.Out;
  EXPECT_NE(Lint.Out.find("0 errors, 0 warnings"), std::string::npos) << Lint.Out;

  Keys(Window, "ctrl+q");
  EXPECT_TRUE(WaitUntilGone(Folder.Path().string() + " - menu designer"));
}

// Quitting with unsaved changes asks; Discard leaves the folder as it was.
TEST_F(TDesignerTest, QuittingWithChangesAsksAndDiscardWritesNothing) {
  TDesignerRun Designer(Folder.Path().string());
  const std::string Window = WindowNamed(Folder.Path().string() + " - menu designer");
  ASSERT_FALSE(Window.empty()) << "no designer window appeared";
  ClickWindowAt(Window, CanvasX + 120, CanvasY + 60);
  Keys(Window, "Right ctrl+q");
  const std::string Question = WindowNamed("Unsaved changes");
  ASSERT_FALSE(Question.empty()) << "quitting did not ask";
  Output("xdotool mousemove --window " + Question + " 10 10 key d");
  int Status = 0;
  EXPECT_TRUE(Designer.WaitForEnd(10s, Status));
  EXPECT_EQ(ReadText(Folder / "install.txt"), Original);
  EXPECT_FALSE(std::filesystem::exists(Folder / "install.ini"));
}

// A click area's caption field is greyed out and empty: quitting while it is selected
// takes that for no edit, asks nothing and writes nothing.
TEST_F(TDesignerTest, QuittingWithAClickAreaSelectedChangesNothing) {
  std::string WithArea = Original;
  WithArea.replace(WithArea.find("ButtonCount=3"), 13, "ButtonCount=4");
  WithArea += "Button4=3,120,300,100,60,@@@,\\setup.sh\n";
  WriteText(Folder / "install.txt", WithArea);
  TDesignerRun Designer(Folder.Path().string());
  const std::string Window = WindowNamed(Folder.Path().string() + " - menu designer");
  ASSERT_FALSE(Window.empty()) << "no designer window appeared";
  ClickWindowAt(Window, CanvasX + 350, CanvasY + 150);
  Keys(Window, "ctrl+q");
  int Status = 0;
  EXPECT_TRUE(Designer.WaitForEnd(10s, Status)) << "the designer did not quit";
  EXPECT_EQ(ReadText(Folder / "install.txt"), WithArea);
  EXPECT_FALSE(std::filesystem::exists(Folder / "install.ini"));
}

// An empty folder starts a new menu: a push button added and saved loads.
TEST_F(TDesignerTest, ANewMenuInAnEmptyFolder) {
  TTempFolder Empty;
  TDesignerRun Designer(Empty.Path().string());
  const std::string Window = WindowNamed(Empty.Path().string() + " - menu designer");
  ASSERT_FALSE(Window.empty()) << "no designer window appeared";
  Keys(Window, "ctrl+n ctrl+s");
  WaitForChange(Empty / "install.txt", "");
  WaitForChange(Empty / "install.ini", "");
  const TDescriptionMenu Menu = LoadedMenu(Empty.Path().string());
  ASSERT_EQ(Menu.Entries.size(), 1u);
  EXPECT_NE(Menu.Entries[0].Caption, "@@@") << "a push button, not a click area";
  Keys(Window, "ctrl+q");
  EXPECT_TRUE(WaitUntilGone(Empty.Path().string() + " - menu designer"));
}

// Setup and Close selected together: their width set once in the panel changes both
// lines, and one undo gives both back. Their lefts and tops differ and stay untouched.
TEST_F(TDesignerTest, SeveralControlsEditedTogether) {
  const std::string Text = Folder / "install.txt";
  TDesignerRun Designer(Folder.Path().string());
  const std::string Window = WindowNamed(Folder.Path().string() + " - menu designer");
  ASSERT_FALSE(Window.empty()) << "no designer window appeared";
  ClickWindowAt(Window, CanvasX + 120, CanvasY + 60);
  Output("xdotool keydown shift mousemove --window " + Window + " " +
         std::to_string(CanvasX + 380) + " " + std::to_string(CanvasY + 220) +
         " click 1 keyup shift");
  // The Width field, beside the canvas on the sixth row of the panel.
  ClickWindowAt(Window, 690, 285);
  Output("xdotool key --delay 80 End BackSpace BackSpace BackSpace 1 2 0 Return ctrl+s");
  std::string Expected = Original;
  Expected.replace(Expected.find("2,40,40,160"), 11, "2,40,40,120");
  Expected.replace(Expected.find("0,200,300,160"), 13, "0,200,300,120");
  EXPECT_EQ(WaitForChange(Text, Original), Expected);

  ClickWindowAt(Window, CanvasX + 250, CanvasY + 150);
  Keys(Window, "ctrl+z ctrl+s");
  EXPECT_EQ(WaitForChange(Text, Expected), Original);
  Keys(Window, "ctrl+q");
  EXPECT_TRUE(WaitUntilGone(Folder.Path().string() + " - menu designer"));
}

// A caption with a comma typed for Setup: a message titled for what happened says why,
// and the menu stays as it was, so that quitting asks nothing and writes nothing.
TEST_F(TDesignerTest, ACaptionThatCannotBeWrittenIsRefused) {
  const std::string Text = Folder / "install.txt";
  TDesignerRun Designer(Folder.Path().string());
  const std::string Window = WindowNamed(Folder.Path().string() + " - menu designer");
  ASSERT_FALSE(Window.empty()) << "no designer window appeared";
  ClickWindowAt(Window, CanvasX + 120, CanvasY + 60);
  // The Caption field, on the fourth row of the panel.
  ClickWindowAt(Window, 760, 188);
  Output("xdotool key End type --delay 40 ', now'");
  Output("xdotool key Return");
  const std::string Refusal = WindowNamed("Not applied");
  ASSERT_FALSE(Refusal.empty()) << "the refusal was not shown";
  Output("xdotool mousemove --window " + Refusal + " 10 10 key Return");
  EXPECT_TRUE(WaitUntilGone("Not applied"));
  Keys(Window, "ctrl+q");
  EXPECT_TRUE(WaitUntilGone(Folder.Path().string() + " - menu designer"))
      << "quitting asked about changes";
  EXPECT_EQ(ReadText(Text), Original);
}

// At twice the size the menu's lower part is out of view: Setup, dragged down past the
// canvas's bottom edge and held there, scrolls the menu along and goes down with it to
// the window's bottom edge, further than the canvas showed.
TEST_F(TDesignerTest, ADragHeldPastTheCanvasEdgeScrollsAlong) {
  TDesignerRun Designer(Folder.Path().string());
  const std::string Window = WindowNamed(Folder.Path().string() + " - menu designer");
  ASSERT_FALSE(Window.empty()) << "no designer window appeared";
  Keys(Window, "ctrl+2");
  // Setup's centre at twice the size; below the canvas, whose area ends 10 pixels under
  // the menu at actual size, lie the findings.
  const int X = CanvasX + 2 * 120, Y = CanvasY + 2 * 60, Below = CanvasY + 336 + 10 + 30;
  const std::string At = "mousemove --window " + Window + " " + std::to_string(X) + " ";
  Output("xdotool " + At + std::to_string(Y) + " mousedown 1 sleep 0.1 " + At +
         std::to_string((Y + Below) / 2) + " sleep 0.1 " + At + std::to_string(Below) +
         " sleep 1.5 mouseup 1");
  Keys(Window, "ctrl+s");
  WaitForChange(Folder / "install.ini", "");
  const TDescriptionMenu Menu = LoadedMenu(Folder.Path().string());
  ASSERT_EQ(Menu.Entries.size(), 3u);
  // Let go where the canvas first showed it, Setup would have come down by some 100 units.
  EXPECT_EQ(Menu.Entries[0].Top, 336 - 40) << "the menu did not scroll along";
  EXPECT_EQ(Menu.Entries[0].Left, 40);
  Keys(Window, "ctrl+q");
  EXPECT_TRUE(WaitUntilGone(Folder.Path().string() + " - menu designer"));
}

// Each folder opened goes first in the recent list, kept for the next run; a damaged
// list costs only the list.
TEST_F(TDesignerTest, RemembersTheFoldersOpened) {
  const std::string List = Settings / "install-launcher/recent-folders";
  const auto OpenAndQuit = [](const std::string& Opened) {
    TDesignerRun Designer(Opened);
    const std::string Window = WindowNamed(Opened + " - menu designer");
    ASSERT_FALSE(Window.empty()) << "no designer window appeared";
    Keys(Window, "ctrl+q");
    EXPECT_TRUE(WaitUntilGone(Opened + " - menu designer"));
  };
  // The folders listed, without the heading line.
  const auto Listed = [&List] {
    const std::string Text = ReadText(List);
    return Text.substr(Text.find('\n') + 1);
  };
  TTempFolder Other;
  OpenAndQuit(Other.Path().string());
  EXPECT_EQ(Listed(), Other.Path().string() + "\n");
  WriteText(List, "damaged\n" + Other.Path().string() + "\n");
  OpenAndQuit(Folder.Path().string());
  EXPECT_EQ(Listed(), Folder.Path().string() + "\n");
  OpenAndQuit(Other.Path().string());
  EXPECT_EQ(Listed(), Other.Path().string() + "\n" + Folder.Path().string() + "\n");
}

// Where the toolbar's language chooser lies at 96 dpi: after the toolbar's buttons.
constexpr int LanguageChooserX = 700, LanguageChooserY = 44;

// Picks the item Steps below the one shown in the language chooser.
void PickLanguage(const std::string& Window, int Steps) {
  ClickWindowAt(Window, LanguageChooserX, LanguageChooserY);
  std::this_thread::sleep_for(300ms);
  std::string Downs;
  for (int Step = 0; Step < Steps; ++Step) Downs += " Down";
  Output("xdotool key --delay 80" + Downs + " Return");
}

// German beside the default menu: chosen in the toolbar, moved there and saved, it is
// its own file, and lint then says that its layout differs; a new language starts as a
// copy of the default menu and is saved beside it.
TEST_F(TDesignerTest, LanguagesAreEditedEachInItsOwnFile) {
  std::string German = Original;
  German.replace(German.find("Setup"), 5, "Einrichten");
  WriteText(Folder / "install.de.txt", German);
  TDesignerRun Designer(Folder.Path().string());
  const std::string Window = WindowNamed(Folder.Path().string() + " - menu designer");
  ASSERT_FALSE(Window.empty()) << "no designer window appeared";

  PickLanguage(Window, 1);
  ASSERT_FALSE(WindowNamed(Folder.Path().string() + " \\[de\\] - menu designer").empty())
      << "German was not chosen";
  ClickWindowAt(Window, CanvasX + 120, CanvasY + 60);
  DragInWindow(Window, CanvasX + 120, CanvasY + 60, CanvasX + 144, CanvasY + 76);
  Keys(Window, "ctrl+s");
  std::string Expected = German;
  Expected.replace(Expected.find("2,40,40,"), 8, "2,56,64,");
  EXPECT_EQ(WaitForChange(Folder / "install.de.txt", German), Expected);
  EXPECT_EQ(ReadText(Folder / "install.txt"), Original);
  const TRun Lint = RunMenuTool({"lint", Folder.Path().string()});
  EXPECT_NE(Lint.Out.find("install.de.txt:6: Button1: warning: is at left 64, top 56, 160 x 40 "
                          "where install.txt's Button1 is at left 40, top 40, 160 x 40"),
            std::string::npos)
      << Lint.Out;

  // The items: install.txt, de, then New language.
  PickLanguage(Window, 1);
  const std::string Question = WindowNamed("New language");
  ASSERT_FALSE(Question.empty()) << "no question for the new language's tag";
  Output("xdotool mousemove --window " + Question + " 10 10 type --delay 80 fr");
  Output("xdotool key Return");
  ASSERT_FALSE(WindowNamed("\\*" + Folder.Path().string() + " \\[fr\\] - menu designer").empty())
      << "French was not added";
  Keys(Window, "ctrl+s");
  EXPECT_EQ(WaitForChange(Folder / "install.fr.txt", ""), Original);
  EXPECT_TRUE(std::filesystem::exists(Folder / "install.fr.ini"));
  Keys(Window, "ctrl+q");
  EXPECT_TRUE(WaitUntilGone(Folder.Path().string() + " \\[fr\\] - menu designer"));
}

// A path typed quickly into the folder chooser is taken as typed, nothing completed
// into it as the keys arrive, and the folder it names opens.
TEST_F(TDesignerTest, FolderTypedIntoTheChooserOpensAsTyped) {
  TTempFolder Other;
  std::filesystem::create_directories(Other / "menus/second");
  // Names that a completing chooser would extend: "menus" beside "menu-old".
  std::filesystem::create_directories(Other / "menu-old");
  TDesignerRun Designer(Folder.Path().string());
  const std::string Window = WindowNamed(Folder.Path().string() + " - menu designer");
  ASSERT_FALSE(Window.empty()) << "no designer window appeared";
  Keys(Window, "ctrl+o");
  const std::string Chooser = WindowNamed("Menu folder to open");
  ASSERT_FALSE(Chooser.empty()) << "no folder chooser";
  const std::string Typed = Other / "menus/second";
  ChoosePath(Chooser, Typed);
  ASSERT_FALSE(WindowNamed(Typed + " - menu designer").empty()) << "the folder typed did not open";
  Keys(Window, "ctrl+q");
  EXPECT_TRUE(WaitUntilGone(Typed + " - menu designer"));
}

// On a display, lint measures a caption in the Linux launcher's font too, by the
// launcher's own window code, beside the estimate of the Windows launcher's font.
TEST_F(TDesignerTest, LintMeasuresCaptionsInBothLaunchersFonts) {
  std::string Long = Original;
  Long.replace(Long.find("Setup,"), 5, "Set up the product and its tools");
  WriteText(Folder / "install.txt", Long);
  const TRun Lint = RunMenuTool({"lint", Folder.Path().string()});
  EXPECT_NE(Lint.Out.find("install.txt:6: Button1: warning: the caption 'Set up the product and "
                          "its tools' is "),
            std::string::npos)
      << Lint.Out;
  EXPECT_NE(Lint.Out.find(" in the Windows launcher's font and "), std::string::npos) << Lint.Out;
  EXPECT_NE(Lint.Out.find(" in the Linux launcher's font, wider than the room inside the push "
                          "button (154 of its width 160)"),
            std::string::npos)
      << Lint.Out;
}

// The program chooser takes a file typed into it quickly as typed, as the folder
// chooser does, and the entry runs it from the medium's root.
TEST_F(TDesignerTest, ProgramTypedIntoTheFileChooserIsTaken) {
  WriteText(Folder / "tools/run.sh", "#!/bin/sh\n", true);
  TDesignerRun Designer(Folder.Path().string());
  const std::string Window = WindowNamed(Folder.Path().string() + " - menu designer");
  ASSERT_FALSE(Window.empty()) << "no designer window appeared";
  ClickWindowAt(Window, CanvasX + 120, CanvasY + 60);
  // The Program field's "..." button, at the panel's right on its eighth row.
  ClickWindowAt(Window, 861, 316);
  const std::string Chooser = WindowNamed("Program or document");
  ASSERT_FALSE(Chooser.empty()) << "no file chooser";
  ChoosePath(Chooser, Folder / "tools/run.sh");
  EXPECT_TRUE(WaitUntilGone("Program or document"));
  Keys(Window, "ctrl+s");
  std::string Expected = Original;
  Expected.replace(Expected.find("\\setup.sh"), 9, "\\tools\\run.sh");
  EXPECT_EQ(WaitForChange(Folder / "install.txt", Original), Expected);
  Keys(Window, "ctrl+q");
  EXPECT_TRUE(WaitUntilGone(Folder.Path().string() + " - menu designer"));
}

// Setup's hint and pictures typed into the panel: the canvas draws the picture button
// as the launcher does, its hover picture on demand, and the saved text has them in
// [Style] under Setup's number.
TEST_F(TDesignerTest, HintAndButtonPicturesAreTypedSavedAndDrawn) {
  std::filesystem::create_directories(Folder / "buttons");
  WriteBytes(Folder / "buttons/setup.bmp",
             MakeBmp(MakeQuadrants(160, 40, {0xC03020, 0xC03020, 0xC03020, 0xC03020})));
  WriteBytes(Folder / "buttons/hover.bmp",
             MakeBmp(MakeQuadrants(160, 40, {0x30A040, 0x30A040, 0x30A040, 0x30A040})));
  TDesignerRun Designer(Folder.Path().string());
  const std::string Window = WindowNamed(Folder.Path().string() + " - menu designer");
  ASSERT_FALSE(Window.empty()) << "no designer window appeared";
  ClickWindowAt(Window, CanvasX + 120, CanvasY + 60);
  // The Hint and Button picture fields: the panel's rows after Order.
  ClickWindowAt(Window, 700, 423);
  Output("xdotool type --delay 10 'Runs the setup'");
  Output("xdotool key Return");
  ClickWindowAt(Window, 700, 455);
  Output("xdotool type --delay 10 '\\buttons\\setup.bmp'");
  Output("xdotool key Return");
  std::this_thread::sleep_for(500ms);
  const TBitmap Shot = GrabWindow(Window, Folder / "shot.ppm");
  EXPECT_EQ(PixelAt(Shot, CanvasX + 60, CanvasY + 50), 0xC03020u)
      << "the canvas does not draw Setup as its picture";
  // A hover picture, previewed from the View menu.
  ClickWindowAt(Window, 700, 487);
  Output("xdotool type --delay 10 '\\buttons\\hover.bmp'");
  Output("xdotool key Return");
  ClickWindowAt(Window, 172, 12);
  ClickWindowAt(Window, 215, 121);
  std::this_thread::sleep_for(500ms);
  EXPECT_EQ(PixelAt(GrabWindow(Window, Folder / "shot.ppm"), CanvasX + 60, CanvasY + 50), 0x30A040u)
      << "Preview hover does not draw Setup's hover picture";
  Keys(Window, "ctrl+s");
  EXPECT_EQ(WaitForChange(Folder / "install.txt", Original),
            Original +
                "\n[Style]\nHint1=Runs the setup\nPicture1=\\buttons\\setup.bmp\n"
                "HoverPicture1=\\buttons\\hover.bmp\n");
  Keys(Window, "ctrl+q");
  EXPECT_TRUE(WaitUntilGone(Folder.Path().string() + " - menu designer"));
}

// Save As into a folder with nothing of this menu: the menu and its picture go there,
// the program does not, and another menu's language there stays as it was; the
// designer says so before going on there.
TEST_F(TDesignerTest, SaveAsTakesThePictureAndSaysWhatItLeaves) {
  TTempFolder Other;
  WriteText(Other / "install.fr.ini", "another menu's French description");
  TDesignerRun Designer(Folder.Path().string());
  const std::string Window = WindowNamed(Folder.Path().string() + " - menu designer");
  ASSERT_FALSE(Window.empty()) << "no designer window appeared";
  Keys(Window, "ctrl+shift+s");
  const std::string Chooser = WindowNamed("Save the menu in the folder");
  ASSERT_FALSE(Chooser.empty()) << "no folder chooser";
  ChoosePath(Chooser, Other.Path().string());
  const std::string Said = WindowNamed("Saved");
  ASSERT_FALSE(Said.empty()) << "Save As said nothing";
  EXPECT_EQ(ReadText(Other / "install.txt"), Original);
  EXPECT_EQ(ReadText(Other / "back.bmp"), ReadText(Folder / "back.bmp"));
  EXPECT_FALSE(std::filesystem::exists(Other / "setup.sh"));
  EXPECT_EQ(ReadText(Other / "install.fr.ini"), "another menu's French description");
  Output("xdotool mousemove --window " + Said + " 10 10 key Return");
  ASSERT_FALSE(WindowNamed(Other.Path().string() + " - menu designer").empty());
  Keys(Window, "ctrl+q");
  EXPECT_TRUE(WaitUntilGone(Other.Path().string() + " - menu designer"));
}

// A Save As that cannot write the menu's second language says so, and the designer
// stays on its own folder with the changes unsaved, which Save then writes there.
TEST_F(TDesignerTest, SaveAsThatFailsPartWayStaysWithTheChangesUnsaved) {
  std::string German = Original;
  German.replace(German.find("Caption=Designed"), 16, "Caption=Entworfen");
  WriteText(Folder / "install.de.txt", German);
  TTempFolder Other;
  std::filesystem::create_directory(Other / "install.de.txt");
  TDesignerRun Designer(Folder.Path().string());
  const std::string Title = Folder.Path().string() + " - menu designer";
  const std::string Window = WindowNamed(Title);
  ASSERT_FALSE(Window.empty()) << "no designer window appeared";
  ClickWindowAt(Window, CanvasX + 120, CanvasY + 60);
  Keys(Window, "Right");
  Keys(Window, "ctrl+shift+s");
  const std::string Chooser = WindowNamed("Save the menu in the folder");
  ASSERT_FALSE(Chooser.empty()) << "no folder chooser";
  ChoosePath(Chooser, Other.Path().string());
  const std::string Said = WindowNamed("Not saved");
  ASSERT_FALSE(Said.empty()) << "the failed Save As said nothing";
  EXPECT_TRUE(std::filesystem::exists(Other / "install.txt")) << "written before the failure";
  Output("xdotool mousemove --window " + Said + " 10 10 key Return");
  EXPECT_FALSE(WindowNamed("\\*" + Title).empty()) << "not on its own folder, changes unsaved";

  Keys(Window, "ctrl+s");
  std::string Expected = Original;
  Expected.replace(Expected.find("2,40,40,"), 8, "2,40,41,");
  EXPECT_EQ(WaitForChange(Folder / "install.txt", Original), Expected);
  Keys(Window, "ctrl+q");
  EXPECT_TRUE(WaitUntilGone(Title));
}

// The designer on a desktop at 150 % (Xft.dpi 144), on a screen large enough for it.
class TDesignerAtScaleTest : public TDesignerTest {
 protected:
  static void SetUpTestSuite() {
    ScaledServer = std::make_unique<TXvfb>(1600, 1200);
    ScaledServer->SetResources("Xft.dpi:\t144\n");
    setenv("DISPLAY", ScaledServer->Display().c_str(), 1);
  }
  static void TearDownTestSuite() { ScaledServer.reset(); }

 private:
  static std::unique_ptr<TXvfb> ScaledServer;
};

std::unique_ptr<TXvfb> TDesignerAtScaleTest::ScaledServer;

// The chrome and the menu are drawn at the display's scale, the menu 803 x 504 as the
// launcher shows it there; a press and a drag in pixels act in window units: a drag
// of 36 x 24 pixels moves Setup by 24 x 16.
TEST_F(TDesignerAtScaleTest, ShowsTheMenuAsUsersSeeItAndEditsInWindowUnits) {
  TDesignerRun Designer(Folder.Path().string());
  const std::string Window = WindowNamed(Folder.Path().string() + " - menu designer");
  ASSERT_FALSE(Window.empty()) << "no designer window appeared";
  const TBitmap Shot = GrabWindow(Window, Folder / "shot.ppm");
  EXPECT_GT(Shot.Width, 803 + 330) << "the window is not laid out at 1.5";
  EXPECT_GT(Shot.Height, 504 + 100);

  // The scaled places: menu bar 39, toolbar 54, margin 15.
  const int X = 15, Y = 39 + 54 + 15;
  ClickWindowAt(Window, X + 180, Y + 90);
  DragInWindow(Window, X + 180, Y + 90, X + 216, Y + 114);
  Keys(Window, "ctrl+s");
  std::string Expected = Original;
  Expected.replace(Expected.find("2,40,40,"), 8, "2,56,64,");
  EXPECT_EQ(WaitForChange(Folder / "install.txt", Original), Expected);
  Keys(Window, "ctrl+q");
  EXPECT_TRUE(WaitUntilGone(Folder.Path().string() + " - menu designer"));
}

// Without a display the designer says so and opens nothing.
TEST(DesignerCommandTest, NeedsADisplayAndAFolder) {
  TTempFolder Folder;
  const std::string Display = getenv("DISPLAY") ? getenv("DISPLAY") : "";
  unsetenv("DISPLAY");
  const TRun NoDisplay = RunMenuTool({"design", Folder.Path().string()});
  if (!Display.empty()) setenv("DISPLAY", Display.c_str(), 1);
  EXPECT_EQ(NoDisplay.ExitCode, 1);
  EXPECT_NE(NoDisplay.Err.find("menutool: design: no display"), std::string::npos) << NoDisplay.Err;

  const TRun NoFolder = RunMenuTool({"design", Folder / "gone"});
  EXPECT_EQ(NoFolder.ExitCode, 1);
  EXPECT_NE(NoFolder.Err.find("menutool: design:"), std::string::npos) << NoFolder.Err;
  EXPECT_EQ(RunMenuTool({"design"}).ExitCode, 2);
}

}  // namespace
