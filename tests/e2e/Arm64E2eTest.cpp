// The arm64 launcher of media as a user of an arm64 machine meets it: the demo medium
// made by menutool, its launcher.aarch64 run by qemu-aarch64 with the arm64 libraries
// of multiarch (-L /), from a volume of its own on a private Xvfb, its Install button
// clicked with the real pointer. The Install program is a script that leaves a marker.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "DemoButtons.h"
#include "LauncherRun.h"
#include "MenuToolRun.h"
#include "TestFiles.h"
#include "Xvfb.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// An emulated start reads every library through qemu: far slower than a native one.
constexpr auto Patience = 90s;

// Whether Path is a 64-bit ELF program for the ARM architecture (e_machine 183).
bool IsArm64Program(const std::string& Path) {
  const std::vector<uint8_t> Bytes = ReadBytes(Path);
  return Bytes.size() > 20 && Bytes[0] == 0x7F && Bytes[1] == 'E' && Bytes[2] == 'L' &&
         Bytes[3] == 'F' && Bytes[4] == 2 && Bytes[18] == 183 && Bytes[19] == 0;
}

TEST(Arm64E2eTest, DemoMediumShowsItsMenuAndInstallRunsItsProgram) {
  if (!fs::exists(ARM64_LAUNCHER))
    GTEST_SKIP() << ARM64_LAUNCHER << " has not been built (scripts/build-arm64.sh)";
  ASSERT_FALSE(Output("command -v qemu-aarch64").empty()) << "no qemu-aarch64 (qemu-user)";
  ASSERT_TRUE(CanMakePrivateVolume()) << "cannot make a private mount namespace here";

  TTempFolder Work;
  const std::string Staging = Work / "staging", Marker = Work / "installed";
  const TRun Medium = RunMenuTool({"medium", DEMO_SOURCE, Staging});
  ASSERT_EQ(Medium.ExitCode, 0) << Medium.Err;
  ASSERT_TRUE(IsArm64Program(Staging + "/launcher.aarch64")) << Medium.Out << Medium.Err;
  WriteText(Staging + "/setup/setup.sh", MarkerScript(Marker), true);

  TXvfb Server(TestScreenWidth, TestScreenHeight);
  setenv("DISPLAY", Server.Display().c_str(), 1);
  fs::create_directory(Work / "volume");
  TLauncherRun Launcher(Staging, Work / "volume", "", "qemu-aarch64 -L / ./launcher.aarch64");
  const std::string Menu = WindowNamed("Example Product Setup", Patience);
  ASSERT_FALSE(Menu.empty()) << "no menu window appeared";
  const std::string Geometry = Output("xwininfo -id " + Menu);
  EXPECT_NE(Geometry.find("Width: 535"), std::string::npos) << Geometry;
  EXPECT_NE(Geometry.find("Height: 336"), std::string::npos) << Geometry;

  // The program is named from the volume's root (\setup\setup.sh), which the launcher
  // finds from its own path: through qemu too.
  const TArea& Install = DemoButtons[0];
  ClickWindowAt(Menu, Install.Left + Install.Width / 2, Install.Top + Install.Height / 2);
  EXPECT_EQ(WaitForLineCount(Marker, 1, Patience), (std::vector<std::string>{"ran"}));
  EXPECT_TRUE(Launcher.Running()) << "the menu stays open";
}

}  // namespace
