// The launcher as a user starts it: from the root of a volume of its own that holds
// the launcher, install.ini and the picture, with that root as current directory.
// The volume is a tmpfs mounted in a private mount namespace; the window is looked at
// from outside, on a private Xvfb.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "LauncherRun.h"
#include "PictureWriters.h"
#include "TestFiles.h"
#include "Xvfb.h"

namespace {

using namespace std::chrono_literals;

constexpr uint32_t Red = 0xFF0000, Green = 0x00FF00, Blue = 0x0000FF, White = 0xFFFFFF;

class TLauncherTest : public TXvfbSuite {
 protected:
  void SetUp() override {
    if (!CanMakePrivateVolume()) GTEST_SKIP() << "cannot make a private mount namespace here";
    std::filesystem::create_directory(Work.Path() / "staging");
    std::filesystem::create_directory(Work.Path() / "medium");
    std::filesystem::copy_file(LAUNCHER_PATH, Staging("launcher"));
  }

  std::string Staging(const std::string& Name = "") const {
    return (Work.Path() / "staging" / Name).string();
  }
  std::string MountPoint() const { return (Work.Path() / "medium").string(); }

  TTempFolder Work;
};

TEST_F(TLauncherTest, ShowsTheMenuOfItsVolume) {
  std::filesystem::create_directory(Staging("Pictures"));
  WriteBytes(Staging("Pictures/back.bmp"),
             MakeBmp(MakeQuadrants(16, 16, {Red, Green, Blue, White})));
  // Paths are joined to the volume root, written with backslashes and in another case.
  WriteStored(Staging("install.ini"),
              "[MainForm]\nCaption=End To End\nBackGroundPic=\\pictures\\BACK.bmp\n"
              "ButtonCount=2\nButton1=0,280,400,120,40,Exit\n"
              "Button2=3,20,20,200,100,@@@,\\readme.txt\n");

  TLauncherRun Launcher(Staging(), MountPoint());
  const std::string Window = WindowNamed("End To End");
  ASSERT_FALSE(Window.empty()) << "no menu window appeared";
  const std::string Geometry = Output("xwininfo -id " + Window);
  EXPECT_NE(Geometry.find("Width: 535"), std::string::npos) << Geometry;
  EXPECT_NE(Geometry.find("Height: 336"), std::string::npos) << Geometry;
  EXPECT_NE(Geometry.find("Absolute upper-left X:  244"), std::string::npos) << Geometry;
  EXPECT_NE(Geometry.find("Absolute upper-left Y:  216"), std::string::npos) << Geometry;
  // The picture came from the volume: its quarters fill the window's, once it is drawn,
  // which a loaded machine may take its time over.
  auto ShowsPicture = [](const TBitmap& Shown) {
    return Shown.Width == 535 && Shown.Height == 336 && PixelAt(Shown, 5, 5) == Red &&
           PixelAt(Shown, 530, 330) == White;
  };
  const auto End = std::chrono::steady_clock::now() + 30s;
  TBitmap Shown = GrabWindow(Window, Work.File("menu.ppm"));
  while (!ShowsPicture(Shown) && std::chrono::steady_clock::now() < End) {
    std::this_thread::sleep_for(100ms);
    Shown = GrabWindow(Window, Work.File("menu.ppm"));
  }
  ASSERT_EQ(Shown.Width, 535) << "the window could not be grabbed";
  ASSERT_EQ(Shown.Height, 336);
  EXPECT_EQ(PixelAt(Shown, 5, 5), Red);
  EXPECT_EQ(PixelAt(Shown, 530, 330), White);
  EXPECT_EQ(Output("xdotool search --onlyvisible --name '^Install$'"), "");  // no report
}

// A window manager unmaps a window that the user minimizes; the menu stays up and
// comes back when it is mapped again.
TEST_F(TLauncherTest, StaysUpWhileMinimized) {
  WriteBytes(Staging("back.bmp"), MakeBmp(MakeQuadrants(16, 16, {Red, Green, Blue, White})));
  WriteStored(Staging("install.ini"),
              "[MainForm]\nCaption=Minimized\nBackGroundPic=\\back.bmp\nButtonCount=1\n"
              "Button1=0,280,400,120,40,Exit\n");
  TLauncherRun Launcher(Staging(), MountPoint());
  const std::string Window = WindowNamed("Minimized");
  ASSERT_FALSE(Window.empty()) << "no menu window appeared";
  Output("xdotool windowunmap --sync " + Window);
  int Status = -1;
  EXPECT_FALSE(Launcher.WaitForEnd(2s, Status)) << "the launcher ended: " << Status;
  Output("xdotool windowmap --sync " + Window);
  EXPECT_EQ(WindowNamed("Minimized"), Window);
}

TEST_F(TLauncherTest, WithoutDescriptionReportsAndEnds) {
  TLauncherRun Launcher(Staging(), MountPoint());
  const std::string Box = WindowNamed("Install");
  ASSERT_FALSE(Box.empty()) << "no message box appeared";
  EXPECT_EQ(Output("xdotool search --onlyvisible --name '^Installation$'"), "");
  // OK is the box's one button, across its bottom middle; Enter presses it too.
  Output("xdotool mousemove --window " + Box + " 10 10 key Return");
  int Status = -1;
  ASSERT_TRUE(Launcher.WaitForEnd(10s, Status)) << "the launcher did not end";
  EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0) << Status;
  EXPECT_EQ(Output("xdotool search --onlyvisible --name '^Installation$'"), "");
}

// The one binary needs nothing beyond the X11 libraries every desktop has: the
// toolkit is linked in.
TEST(LauncherBinaryTest, LinksTheToolkitStatically) {
  const std::string Libraries = Output(std::string("ldd ") + LAUNCHER_PATH);
  EXPECT_NE(Libraries.find("libX11"), std::string::npos) << Libraries;
  EXPECT_EQ(Libraries.find("libfltk"), std::string::npos) << Libraries;
  EXPECT_EQ(Libraries.find("not found"), std::string::npos) << Libraries;
}

}  // namespace
