// What windres embeds in launcher.exe, read back the way Windows reads it.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace {

// Opens the built launcher fresh for each test and reads its resources the way Windows does.
class LauncherResourcesTest : public testing::Test {
 protected:
  void SetUp() override {
    // LOAD_LIBRARY_AS_DATAFILE maps the file for its resources without running any of its code.
    Launcher = LoadLibraryExA(LAUNCHER_PATH, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    // A failed assertion in SetUp skips the test body, but TearDown still runs, which is why it
    // checks Launcher.
    ASSERT_NE(Launcher, nullptr) << "cannot open " << LAUNCHER_PATH;
  }
  void TearDown() override {
    if (Launcher) FreeLibrary(Launcher);
  }

  // The bytes of resource 1 of Type; empty when there is none.
  std::string Resource(LPCSTR Type) const {
    HRSRC Found = FindResourceA(Launcher, MAKEINTRESOURCEA(1), Type);
    if (!Found) return "";
    // The bytes belong to the loaded module and stay valid only while Launcher is loaded, so they
    // are copied into the string.
    const char* Bytes = static_cast<const char*>(LockResource(LoadResource(Launcher, Found)));
    return std::string(Bytes, SizeofResource(Launcher, Found));
  }

  HMODULE Launcher = nullptr;
};

TEST_F(LauncherResourcesTest, ManifestAsksForNoElevationThemedControlsAndPerMonitorDpiAwareness) {
  const std::string Manifest = Resource(MAKEINTRESOURCEA(24));  // RT_MANIFEST
  ASSERT_FALSE(Manifest.empty()) << "no manifest";
  // Each part is a substring that must appear somewhere in the manifest, and a missing part is
  // printed with its failure.
  for (const char* Part : {
           "<requestedExecutionLevel level=\"asInvoker\"",
           "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"",
           "<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>",
           ">true/pm</dpiAware>",
           ">PerMonitorV2,PerMonitor</dpiAwareness>",
       })
    EXPECT_NE(Manifest.find(Part), std::string::npos) << Part;
}

TEST_F(LauncherResourcesTest, IconHasEverySizeWindowsShows) {
  const std::string Group = Resource(MAKEINTRESOURCEA(14));  // RT_GROUP_ICON
  ASSERT_GE(Group.size(), 6u) << "no icon";
  // The icon group header holds reserved, type and count as 16-bit little-endian words. The count
  // is the bytes at offsets 4 and 5, so 05 00 gives 5.
  const int Count = static_cast<uint8_t>(Group[4]) | static_cast<uint8_t>(Group[5]) << 8;
  EXPECT_EQ(Count, 5);  // 16, 24, 32, 48 and 256 pixels
}

TEST_F(LauncherResourcesTest, VersionIsTheProjects) {
  DWORD Ignored = 0;
  const DWORD Size = GetFileVersionInfoSizeA(LAUNCHER_PATH, &Ignored);
  ASSERT_GT(Size, 0u) << "no version information";
  std::string Information(Size, '\0');
  ASSERT_TRUE(GetFileVersionInfoA(LAUNCHER_PATH, 0, Size, Information.data()));
  char* Version = nullptr;
  UINT Length = 0;
  // The string table for language 0x0409 with code page 0x04B0 (1200, UTF-16).
  ASSERT_TRUE(VerQueryValueA(Information.data(), "\\StringFileInfo\\040904B0\\FileVersion",
                             reinterpret_cast<void**>(&Version), &Length));
  // Version points into Information, which is still alive here.
  EXPECT_STREQ(Version, LAUNCHER_VERSION);
}

}  // namespace
