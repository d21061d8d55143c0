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
#include "TestFiles.h"
#include "TestPictures.h"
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

// The lines of the file at Path once it has at least Count of them, polling for up to
// ten seconds; what it has by then otherwise.
std::vector<std::string> WaitForLines(const std::string& Path, std::size_t Count) {
  std::vector<std::string> Lines;
  const auto End = std::chrono::steady_clock::now() + 10s;
  for (;;) {
    Lines.clear();
    std::ifstream File(Path);
    for (std::string Line; std::getline(File, Line);) Lines.push_back(Line);
    if (Lines.size() >= Count || std::chrono::steady_clock::now() > End) return Lines;
    std::this_thread::sleep_for(100ms);
  }
}

void WriteText(const std::string& Path, const std::string& Text, bool Executable = false) {
  std::filesystem::create_directories(std::filesystem::path(Path).parent_path());
  WriteBytes(Path, BytesOf(Text));
  if (Executable)
    std::filesystem::permissions(Path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add);
}

// A script that appends each of its arguments, or "ran" without any, to Marker.
std::string MarkerScript(const std::string& Marker) {
  return "#!/bin/sh\n[ $# -gt 0 ] || set -- ran\nprintf '%s\\n' \"$@\" >> '" + Marker + "'\n";
}

class TActionsE2eTest : public ::testing::Test {
 protected:
  // The desktop's settings live in a folder of their own for the whole suite: the
  // machine's applications and defaults are never seen, and no session bus is reached.
  static void SetUpTestSuite() {
    Server = std::make_unique<TXvfb>(TestScreenWidth, TestScreenHeight);
    setenv("DISPLAY", Server->Display().c_str(), 1);
    Desktop = std::make_unique<TTempFolder>();
    const std::string Data = Desktop->File("data");
    WriteText(Data + "/applications/actions-test-viewer.desktop",
              "[Desktop Entry]\nType=Application\nName=Marker viewer\nExec=\"" +
                  Desktop->File("viewer.sh") + "\" %f\nMimeType=text/plain;\n");
    WriteText(Desktop->File("config/mimeapps.list"),
              "[Default Applications]\ntext/plain=actions-test-viewer.desktop\n");
    WriteText(Desktop->File("viewer.sh"), MarkerScript(Desktop->File("viewer-marker")), true);
    std::filesystem::create_directory(Desktop->File("system"));
    setenv("XDG_DATA_HOME", Data.c_str(), 1);
    setenv("XDG_CONFIG_HOME", Desktop->File("config").c_str(), 1);
    setenv("XDG_DATA_DIRS", Desktop->File("system").c_str(), 1);
    setenv("XDG_CONFIG_DIRS", Desktop->File("system").c_str(), 1);
    unsetenv("XDG_CURRENT_DESKTOP");
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + Desktop->File("no-bus")).c_str(), 1);
  }
  static void TearDownTestSuite() {
    Desktop.reset();
    Server.reset();
  }

  void SetUp() override {
    if (!CanMakePrivateVolume()) GTEST_SKIP() << "cannot make a private mount namespace here";
    std::filesystem::remove(Desktop->File("viewer-marker"));
    std::filesystem::create_directory(Work.File("medium"));
    std::filesystem::create_directory(Staging());
    std::filesystem::copy_file(LAUNCHER_PATH, Staging("launcher"));
    WriteBytes(Staging("back.bmp"), BmpBytes(Quarters(8, 8, {{90, 90, 90}, {}, {}, {}})));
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
  static std::unique_ptr<TXvfb> Server;
  static std::unique_ptr<TTempFolder> Desktop;
};

std::unique_ptr<TXvfb> TActionsE2eTest::Server;
std::unique_ptr<TTempFolder> TActionsE2eTest::Desktop;

TEST_F(TActionsE2eTest, PushButtonRunsItsProgramOnEveryClick) {
  std::filesystem::create_directory(Work.File("markers"));
  Click(SetupButton);
  EXPECT_EQ(WaitForLines(Marker("setup"), 1), (std::vector<std::string>{"ran"}));
  Click(SetupButton);
  EXPECT_EQ(WaitForLines(Marker("setup"), 2), (std::vector<std::string>{"ran", "ran"}));
  EXPECT_TRUE(Launcher->Running()) << "the menu stays open";
}

// The path holds a blank and still reaches the viewer as one argument.
TEST_F(TActionsE2eTest, ClickAreaOpensItsDocumentWithTheAssociatedProgram) {
  Click(ReadMeArea);
  EXPECT_EQ(WaitForLines(Desktop->File("viewer-marker"), 1),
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
  EXPECT_EQ(WaitForLines(Marker("9x"), 1), (std::vector<std::string>{"ran"}));

  Click(ToolsButton);
  Dialog = WindowNamed("Select OS");
  ASSERT_FALSE(Dialog.empty()) << "no dialog appeared the second time";
  ClickWindowAt(Dialog, WindowsNTChoice.X, WindowsNTChoice.Y);
  ClickWindowAt(Dialog, InstallButton.X, InstallButton.Y);
  EXPECT_EQ(WaitForLines(Marker("nt"), 1), (std::vector<std::string>{"ran"}));
  EXPECT_EQ(WaitForLines(Marker("9x"), 1).size(), 1u);
  EXPECT_TRUE(Launcher->Running());
}

TEST_F(TActionsE2eTest, ProgramThatCannotStartShowsTheMessageBox) {
  Click(BrokenButton);
  const std::string Box = WindowNamed("Install");
  ASSERT_FALSE(Box.empty()) << "no message box appeared";
  Output("xdotool mousemove --window " + Box + " 10 10 key Return");
  EXPECT_TRUE(WaitFor("xdotool search --onlyvisible --name '^Install$' || echo gone", 5s) ==
              "gone");
  EXPECT_TRUE(Launcher->Running()) << "the menu stays open after the message";
  EXPECT_FALSE(
      Output("xdotool search --onlyvisible --name '^" + std::string(MenuCaption) + "$'").empty());
}

TEST_F(TActionsE2eTest, ExitEntryEndsTheLauncher) {
  Click(ExitButton);
  int Status = -1;
  ASSERT_TRUE(Launcher->WaitForEnd(10s, Status)) << "the launcher did not end";
  EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0) << "status " << Status;
}

}  // namespace
