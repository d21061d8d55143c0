// The launcher as it goes onto a medium, on a machine that has nothing but what every
// Linux desktop has: every other shared library is hidden (scripts/hide-libraries.sh)
// in the private mount namespace that it runs in. The bundled demo medium shows its
// menu, and a document opens through xdg-open, since GIO is hidden too.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "LauncherRun.h"
#include "TestFiles.h"
#include "Xvfb.h"

namespace {

using namespace std::chrono_literals;

// The demo's "Read me" push button, in its client area.
constexpr int ReadMeX = 430, ReadMeY = 174;
// Hiding several hundred libraries comes first, which takes seconds on a busy machine.
constexpr auto MenuDeadline = 60s;

std::string Quoted(const std::string& Text) {
  return "'" + Text + "'";
}

class TMediaLauncherE2eTest : public TXvfbSuite {
 protected:
  void SetUp() override {
    if (!CanMakePrivateVolume()) GTEST_SKIP() << "cannot make a private mount namespace here";
    const char* Path = getenv("PATH");
    SavedPath = Path ? Path : "";
    std::filesystem::create_directory(Work.File("medium"));
    std::filesystem::copy(DEMO_FOLDER, Work.File("staging"),
                          std::filesystem::copy_options::recursive);
    std::filesystem::copy_file(MEDIA_LAUNCHER, Work.File("staging/launcher"));
    WriteText(Work.File("bin/xdg-open"), MarkerScript(Work.File("xdg-open-marker")), true);
  }
  void TearDown() override { setenv("PATH", SavedPath.c_str(), 1); }

  // Starts the launcher with every library outside the list hidden, after Prepare.
  void Start(const std::string& Prepare = "") {
    const std::string Hide = Quoted(HIDE_LIBRARIES) + " " + Quoted(HIDE_FILES);
    Launcher =
        std::make_unique<TLauncherRun>(Work.File("staging"), Work.File("medium"), Prepare + Hide);
  }

  TTempFolder Work;
  std::string SavedPath;
  std::unique_ptr<TLauncherRun> Launcher;
};

TEST_F(TMediaLauncherE2eTest, DemoShowsAndOpensItsDocumentThroughXdgOpen) {
  setenv("PATH", (Work.File("bin") + ":" + SavedPath).c_str(), 1);
  Start();
  const std::string Menu = WindowNamed("Example Product Setup", MenuDeadline);
  ASSERT_FALSE(Menu.empty()) << "no menu window appeared";
  EXPECT_EQ(Output("xdotool search --onlyvisible --name '^Install$'"), "") << "no report";
  // The background photograph is drawn: a picture that failed would leave one colour.
  const TBitmap Shown = GrabWindow(Menu, Work.File("shown.ppm"));
  ASSERT_FALSE(Shown.Pixels.empty());
  EXPECT_NE(Shown.Pixels.front(), Shown.Pixels[Shown.Pixels.size() / 2]);

  ClickWindowAt(Menu, ReadMeX, ReadMeY);
  EXPECT_EQ(WaitForLineCount(Work.File("xdg-open-marker"), 1),
            (std::vector<std::string>{Work.File("medium/readme.txt")}));
  EXPECT_TRUE(Launcher->Running());
}

// Neither GIO nor xdg-open: the document's entry says that nothing opens it, and the
// menu stays.
TEST_F(TMediaLauncherE2eTest, WithoutXdgOpenADocumentIsReportedAndTheMenuStays) {
  Start("if p=$(command -v xdg-open); then mount --bind /dev/null \"$p\"; fi; ");
  const std::string Menu = WindowNamed("Example Product Setup", MenuDeadline);
  ASSERT_FALSE(Menu.empty()) << "no menu window appeared";
  ClickWindowAt(Menu, ReadMeX, ReadMeY);
  const std::string Box = WindowNamed("Install");
  ASSERT_FALSE(Box.empty()) << "no message box appeared";
  Output("xdotool mousemove --window " + Box + " 10 10 key Return");
  EXPECT_TRUE(WaitUntilGone("Install"));
  EXPECT_TRUE(Launcher->Running()) << "the menu stays open";
}

}  // namespace
