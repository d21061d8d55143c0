// The menu's actions as a user meets them: the real launcher on a volume of its own
// on a private Xvfb, clicked with the real pointer. Its programs are small scripts
// that leave a line in a marker file outside the volume; documents open with a viewer
// script that the test makes the desktop's default for text.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "LauncherRun.h"
#include "PictureWriters.h"
#include "TestDesktop.h"
#include "TestFiles.h"
#include "Xvfb.h"

namespace {

using namespace std::chrono_literals;

// Where the controls of the test menu are, in its client area, and where the dialog's
// controls are in its own.
struct TPoint {
  int X, Y;
};
constexpr TPoint SetupButton{85, 25}, ToolsButton{85, 65}, ReadMeArea{260, 140},
    BrokenButton{85, 215}, ExitButton{85, 295};
constexpr TPoint WindowsNTChoice{60, 104}, InstallButton{92, 164};

const char* const MenuCaption = "Actions End To End";

class TActionsE2eTest : public TXvfbSuite {
 protected:
  // Text opens with a viewer script that leaves a marker.
  static void SetUpTestSuite() {
    TXvfbSuite::SetUpTestSuite();
    Viewer = std::make_unique<TTempFolder>();
    WriteText(Viewer->File("viewer.sh"), MarkerScript(Viewer->File("viewer-marker")), true);
    Desktop = std::make_unique<TTestDesktop>(
        std::vector<TTestApplication>{
            {"actions-test-viewer.desktop", Viewer->File("viewer.sh"), "text/plain"}},
        std::vector<TTestFileType>{});
  }
  static void TearDownTestSuite() {
    Desktop.reset();
    Viewer.reset();
    TXvfbSuite::TearDownTestSuite();
  }

  void SetUp() override {
    if (!CanMakePrivateVolume()) GTEST_SKIP() << "cannot make a private mount namespace here";
    std::filesystem::remove(Viewer->File("viewer-marker"));
    std::filesystem::create_directory(Work.File("medium"));
    std::filesystem::create_directory(Staging());
    std::filesystem::copy_file(LAUNCHER_PATH, Staging("launcher"));
    WriteBytes(Staging("back.bmp"), MakeBmp(MakeQuadrants(8, 8, {0x5A5A5A, 0, 0, 0})));
    WriteText(Staging("setup/setup.sh"), MarkerScript(Marker("setup")), true);
    WriteText(Staging("tools/9x.sh"), MarkerScript(Marker("9x")), true);
    WriteText(Staging("tools/nt.sh"), MarkerScript(Marker("nt")), true);
    WriteText(Staging("docs/read me.txt"), "Read me first.\n");
    WriteStored(Staging("install.ini"), std::string("[MainForm]\nCaption=") + MenuCaption +
                                            "\nBackGroundPic=\\back.bmp\nButtonCount=5\n"
                                            "Button1=2,10,10,150,30,Setup,\\setup\\setup.sh\n"
                                            "Button2=1,50,10,150,30,Tools,\\tools\\9x.sh,"
                                            "\\tools\\nt.sh\n"
                                            "Button3=3,100,200,120,80,@@@,\\docs\\read me.txt\n"
                                            "Button4=2,200,10,150,30,Broken,\\setup\\gone.sh\n"
                                            "Button5=0,280,10,150,30,Exit\n");
    Launcher = std::make_unique<TLauncherRun>(Staging(), Work.File("medium"));
    Menu = WindowNamed(MenuCaption);
    ASSERT_FALSE(Menu.empty()) << "no menu window appeared";
  }

  std::string Staging(const std::string& Name = "") const { return Work.File("staging/" + Name); }
  std::string Marker(const std::string& Name) const { return Work.File("markers/" + Name); }
  // The path a started program sees for a file of the volume.
  std::string OnVolume(const std::string& Name) const { return Work.File("medium/" + Name); }

  void Click(TPoint Where) { ClickWindowAt(Menu, Where.X, Where.Y); }

  TTempFolder Work;
  std::unique_ptr<TLauncherRun> Launcher;
  std::string Menu;
  static std::unique_ptr<TTempFolder> Viewer;
  static std::unique_ptr<TTestDesktop> Desktop;
};

std::unique_ptr<TTempFolder> TActionsE2eTest::Viewer;
std::unique_ptr<TTestDesktop> TActionsE2eTest::Desktop;

TEST_F(TActionsE2eTest, PushButtonRunsItsProgramOnEveryClick) {
  std::filesystem::create_directory(Work.File("markers"));
  Click(SetupButton);
  EXPECT_EQ(WaitForLineCount(Marker("setup"), 1), (std::vector<std::string>{"ran"}));
  Click(SetupButton);
  EXPECT_EQ(WaitForLineCount(Marker("setup"), 2), (std::vector<std::string>{"ran", "ran"}));
  EXPECT_TRUE(Launcher->Running()) << "the menu stays open";
}

// The path holds a blank and still reaches the viewer as one argument.
TEST_F(TActionsE2eTest, ClickAreaOpensItsDocumentWithTheAssociatedProgram) {
  Click(ReadMeArea);
  EXPECT_EQ(WaitForLineCount(Viewer->File("viewer-marker"), 1),
            (std::vector<std::string>{OnVolume("docs/read me.txt")}));
  EXPECT_TRUE(Launcher->Running());
}

TEST_F(TActionsE2eTest, RunByPlatformAsksAndRunsTheChosenProgram) {
  std::filesystem::create_directory(Work.File("markers"));
  Click(ToolsButton);
  std::string Dialog = WindowNamed("Select OS");
  ASSERT_FALSE(Dialog.empty()) << "no dialog appeared";
  const std::string Geometry = Output("xwininfo -id " + Dialog);
  EXPECT_NE(Geometry.find("Absolute upper-left X:  208"), std::string::npos) << Geometry;
  EXPECT_NE(Geometry.find("Absolute upper-left Y:  172"), std::string::npos) << Geometry;
  // Enter accepts the untouched dialog: the Windows 95/98 program.
  Output("xdotool mousemove --window " + Dialog + " 10 10 key Return");
  EXPECT_EQ(WaitForLineCount(Marker("9x"), 1), (std::vector<std::string>{"ran"}));

  Click(ToolsButton);
  Dialog = WindowNamed("Select OS");
  ASSERT_FALSE(Dialog.empty()) << "no dialog appeared the second time";
  ClickWindowAt(Dialog, WindowsNTChoice.X, WindowsNTChoice.Y);
  ClickWindowAt(Dialog, InstallButton.X, InstallButton.Y);
  EXPECT_EQ(WaitForLineCount(Marker("nt"), 1), (std::vector<std::string>{"ran"}));
  EXPECT_EQ(WaitForLineCount(Marker("9x"), 1).size(), 1u);
  EXPECT_TRUE(Launcher->Running());
}

TEST_F(TActionsE2eTest, ProgramThatCannotStartShowsTheMessageBox) {
  Click(BrokenButton);
  const std::string Box = WindowNamed("Install");
  ASSERT_FALSE(Box.empty()) << "no message box appeared";
  Output("xdotool mousemove --window " + Box + " 10 10 key Return");
  EXPECT_TRUE(WaitUntilGone("Install"));
  EXPECT_TRUE(Launcher->Running()) << "the menu stays open after the message";
  EXPECT_FALSE(
      Output("xdotool search --onlyvisible --name '^" + std::string(MenuCaption) + "$'").empty());
}

// The keyboard alone: the focus starts on the first entry; Enter presses the focused
// push button; Escape cancels the dialog and leaves the menu up, as on Windows.
TEST_F(TActionsE2eTest, KeyboardPressesTheFocusedButtonAndEscapeCancelsOnlyTheDialog) {
  std::filesystem::create_directory(Work.File("markers"));
  const std::string OverPicture = "xdotool mousemove --window " + Menu + " 500 300 ";
  Output(OverPicture + "key Tab Return");  // onto Tools, which asks
  const std::string Dialog = WindowNamed("Select OS");
  ASSERT_FALSE(Dialog.empty()) << "Enter did not press the focused Tools button";
  Output("xdotool mousemove --window " + Dialog + " 10 10 key Escape");
  EXPECT_TRUE(WaitUntilGone("Select OS"));

  Output(OverPicture + "key Escape shift+Tab Return");  // back onto Setup
  EXPECT_EQ(WaitForLineCount(Marker("setup"), 1), (std::vector<std::string>{"ran"}));
  EXPECT_FALSE(std::filesystem::exists(Marker("9x")));
  EXPECT_FALSE(std::filesystem::exists(Marker("nt")));
  EXPECT_TRUE(Launcher->Running()) << "Escape closed the menu";
  EXPECT_FALSE(
      Output("xdotool search --onlyvisible --name '^" + std::string(MenuCaption) + "$'").empty());
}

// Space presses the focused push button, and the arrow keys move among the dialog's
// choices, as the X server sends the keys: the menu reads them without an input method.
TEST_F(TActionsE2eTest, SpaceAndArrowKeysWorkTheMenuAndItsDialog) {
  std::filesystem::create_directory(Work.File("markers"));
  Output("xdotool mousemove --window " + Menu + " 500 300 key Tab space");  // Tools asks
  const std::string Dialog = WindowNamed("Select OS");
  ASSERT_FALSE(Dialog.empty()) << "Space did not press the focused Tools button";
  Output("xdotool mousemove --window " + Dialog + " 10 10 key Down Return");
  EXPECT_EQ(WaitForLineCount(Marker("nt"), 1), (std::vector<std::string>{"ran"}));
  EXPECT_FALSE(std::filesystem::exists(Marker("9x")));
}

TEST_F(TActionsE2eTest, ExitEntryEndsTheLauncher) {
  Click(ExitButton);
  int Status = -1;
  ASSERT_TRUE(Launcher->WaitForEnd(10s, Status)) << "the launcher did not end";
  EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0) << "status " << Status;
}

}  // namespace
