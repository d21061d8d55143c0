// The Windows launcher as a user meets it: the real launcher.exe under Wine's X11
// driver on a private Xvfb, run from a test folder mapped as drive D: (the medium),
// clicked with the real pointer. Its programs and the document viewer are copies of a
// small Windows program that records each run's arguments beside itself.
#include <gtest/gtest.h>
#include <locale.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "DemoButtons.h"
#include "LauncherRun.h"
#include "PictureWriters.h"
#include "TestCertificates.h"
#include "TestFiles.h"
#include "UPeFile.h"
#include "WinePrefix.h"
#include "Xvfb.h"

namespace {

using namespace std::chrono_literals;

// Generous: a cold Windows program takes a second or more on a loaded machine.
constexpr auto Patience = 30s;

const char* const MenuCaption = "Windows End To End";
const char* const DemoCaption = "Example Product Setup";

struct TPoint {
  int X, Y;
};
// Where the controls of the test menu are, in its client area.
constexpr TPoint SetupButton{85, 25}, ToolsButton{85, 65}, ReadMeArea{260, 140},
    BrokenButton{85, 215}, NotesButton{85, 255}, ExitButton{85, 295};

constexpr uint32_t Red = 0xFF0000, Green = 0x00FF00, Blue = 0x0000FF, Yellow = 0xFFFF00;
const TColours PictureColours = {Red, Green, Blue, Yellow};

struct TRect {
  int Left = -1, Top = -1, Width = 0, Height = 0;
};

// The smallest rectangle that holds every pixel of the test picture's colours: the
// client area, over which the picture is stretched, inside Wine's frame.
TRect PictureArea(const TBitmap& Grab) {
  int Left = Grab.Width, Top = Grab.Height, Right = -1, Bottom = -1;
  for (int Y = 0; Y < Grab.Height; ++Y)
    for (int X = 0; X < Grab.Width; ++X)
      for (const uint32_t Colour : PictureColours)
        if (PixelAt(Grab, X, Y) == Colour) {
          Left = std::min(Left, X), Top = std::min(Top, Y);
          Right = std::max(Right, X), Bottom = std::max(Bottom, Y);
        }
  if (Right < 0) return {};
  return {Left, Top, Right - Left + 1, Bottom - Top + 1};
}

// One number of xwininfo's report, such as "Width" or "Absolute upper-left X".
int GeometryField(const std::string& Report, const std::string& Label) {
  const auto At = Report.find(Label + ":");
  return At == std::string::npos ? -1 : std::atoi(Report.c_str() + At + Label.size() + 1);
}

bool Visible(const std::string& Caption) {
  return !Output("xdotool search --onlyvisible --name '^" + Caption + "$'").empty();
}

bool LocaleInstalled(const char* Name) {
  const locale_t Locale = newlocale(LC_ALL_MASK, Name, nullptr);
  if (Locale) freelocale(Locale);
  return Locale != nullptr;
}

// What a program wrote to the log at Path, or "nothing".
std::string WrittenTo(const std::string& Path) {
  if (!std::filesystem::exists(Path) || std::filesystem::file_size(Path) == 0) return "nothing";
  const std::vector<uint8_t> Bytes = ReadBytes(Path);
  return std::string(Bytes.begin(), Bytes.end());
}

// Presses Enter in the message box, which its one button, OK, answers.
void AnswerMessageBox(const std::string& Box) {
  Output("xdotool mousemove --window " + Box + " 10 10 sleep 0.2 key Return");
}

// Makes the medium of Source in the new folder Out with menutool.exe medium under Wine,
// as a Windows author makes one: the launcher.exe beside menutool.exe goes onto it.
void MakeMedium(const TWinePrefix& Prefix, const std::string& Source, const std::string& Out) {
  ASSERT_TRUE(std::filesystem::exists(WINDOWS_MENUTOOL))
      << WINDOWS_MENUTOOL << " is missing: scripts/build-windows.sh builds it";
  // Wine takes a path from the root of drive Z:, the Unix root.
  ASSERT_TRUE(Prefix.Run({"wine", WINDOWS_MENUTOOL, "medium", "Z:" + Source, "Z:" + Out}))
      << "menutool.exe medium failed";
}

// The largest difference of a colour channel between Picture and Other at X, Y.
int ChannelDifference(const TBitmap& Picture, const TBitmap& Other, int X, int Y) {
  int Largest = 0;
  const std::size_t At = (static_cast<std::size_t>(Y) * Picture.Width + X) * Picture.Depth;
  for (int Channel = 0; Channel < 3; ++Channel)
    Largest =
        std::max(Largest, std::abs(Picture.Pixels[At + Channel] - Other.Pixels[At + Channel]));
  return Largest;
}

class TWindowsLauncherTest : public TXvfbSuite {
 protected:
  // One display, one prefix and one wineserver for the whole suite: making a prefix
  // takes many seconds. The document viewer is registered for .txt; nothing is
  // registered for .qqq.
  static void SetUpTestSuite() {
    TXvfbSuite::SetUpTestSuite();
    Prefix = std::make_unique<TWinePrefix>();
    Prefix->SetRegistryValue("HKCR\\.txt", "", "LauncherTest.Text");
    Prefix->SetRegistryValue("HKCR\\LauncherTest.Text\\shell\\open\\command", "",
                             "\"D:\\viewer\\viewer.exe\" \"%1\"");
  }
  static void TearDownTestSuite() {
    Prefix.reset();
    TXvfbSuite::TearDownTestSuite();
  }

  // The medium: the launcher at its root, the test picture, the programs, a document
  // whose path holds a blank and one of a type nothing opens.
  void SetUp() override {
    ASSERT_TRUE(std::filesystem::exists(WINDOWS_LAUNCHER))
        << WINDOWS_LAUNCHER << " is missing: scripts/build-windows.sh builds it";
    std::filesystem::create_directories(Medium("setup"));
    std::filesystem::create_directories(Medium("tools"));
    std::filesystem::create_directories(Medium("viewer"));
    std::filesystem::create_directories(Medium("docs"));
    std::filesystem::copy_file(WINDOWS_LAUNCHER, Medium("launcher.exe"));
    for (const char* Program :
         {"setup/setup.exe", "tools/tools9x.exe", "tools/toolsnt.exe", "viewer/viewer.exe"})
      std::filesystem::copy_file(ARGV_RECORDER, Medium(Program));
    WriteBytes(Medium("back.bmp"), MakeBmp(MakeQuadrants(8, 8, PictureColours)));
    WriteBytes(Medium("docs/read me.txt"), BytesOf("Read me first.\r\n"));
    WriteBytes(Medium("docs/notes.qqq"), BytesOf("Notes.\r\n"));
    Prefix->MapDrive('d', Medium());
  }

  // The next test looks for windows of the same captions.
  void TearDown() override {
    Launcher.reset();
    EXPECT_TRUE(WaitUntilGone(MenuCaption, Patience));
    EXPECT_TRUE(WaitUntilGone("Install", Patience));
  }

  // The test menu as Name, captioned Caption.
  void WriteMenu(const std::string& Name = "install.ini",
                 const std::string& Caption = MenuCaption) {
    WriteStored(Medium(Name),
                "[MainForm]\r\nCaption=" + Caption +
                    "\r\nBackGroundPic=\\back.bmp\r\nButtonCount=6\r\n"
                    "Button1=2,10,10,150,30,Setup,\\setup\\setup.exe\r\n"
                    "Button2=1,50,10,150,30,Tools,\\tools\\tools9x.exe,\\tools\\toolsnt.exe\r\n"
                    "Button3=3,100,200,120,80,@@@,\\docs\\read me.txt\r\n"
                    "Button4=2,200,10,150,30,Broken,\\setup\\gone.exe\r\n"
                    "Button5=3,240,10,150,30,Notes,\\docs\\notes.qqq\r\n"
                    "Button6=0,280,10,150,30,Exit\r\n");
  }

  // Starts the launcher on the test menu and waits until its window shows the
  // picture, so that clicks reach a window that is ready for them.
  void StartMenu() {
    WriteMenu();
    StartLauncher(MenuCaption);
  }

  // Starts the launcher on the description that is there, and waits as StartMenu does
  // for the window that Caption (a pattern) finds.
  void StartLauncher(const std::string& Caption) {
    const std::string ErrorLog = Work.File("launcher-stderr.log");
    Launcher = std::make_unique<TWineRun>(*Prefix, Medium(), "D:\\launcher.exe", ErrorLog);
    Menu = WindowNamed(Caption, Patience);
    int Status = -1;
    if (Menu.empty() && Launcher->WaitForEnd(0ms, Status)) {
      // Seen once in many runs: Wine ended the program, status 1, before its first
      // window. What it wrote is shown; one more start tells a passing fault of Wine's
      // from the launcher's own.
      std::printf("the launcher ended without a window, status %d; it wrote: %s\n", Status,
                  WrittenTo(ErrorLog).c_str());
      Launcher = std::make_unique<TWineRun>(*Prefix, Medium(), "D:\\launcher.exe", ErrorLog);
      Menu = WindowNamed(Caption, Patience);
    }
    ASSERT_FALSE(Menu.empty()) << "no menu window appeared; the launcher wrote: "
                               << WrittenTo(ErrorLog);
    const auto End = std::chrono::steady_clock::now() + Patience;
    while ((Client = PictureArea(GrabWindow(Menu, Work.File("menu.ppm")))).Width < 535 &&
           std::chrono::steady_clock::now() < End)
      std::this_thread::sleep_for(100ms);
    ASSERT_EQ(Client.Width, 535) << "the picture does not fill the client area";
  }

  void Click(TPoint Where) { ClickWindowAt(Menu, Client.Left + Where.X, Client.Top + Where.Y); }

  std::string Medium(const std::string& Name = "") const { return Work.File("medium/" + Name); }
  // Where a copy of the recorder on the medium records its runs.
  std::string RecordOf(const std::string& Program) const { return Medium(Program + ".args"); }
  // The runs that copy has recorded, once there are Count of them or Patience has passed.
  std::vector<std::string> RunsOf(const std::string& Program, std::size_t Count) const {
    return WaitForLineCount(RecordOf(Program), Count, Patience);
  }

  TTempFolder Work;
  std::unique_ptr<TWineRun> Launcher;
  std::string Menu;
  TRect Client;
  static std::unique_ptr<TWinePrefix> Prefix;
};

std::unique_ptr<TWinePrefix> TWindowsLauncherTest::Prefix;

// The X window is the whole window, frame included, at the window's place on the
// screen; the picture marks out the client area within it.
TEST_F(TWindowsLauncherTest, ShowsTheMenuCentredWithThePictureOverTheClientArea) {
  StartMenu();
  const std::string Report = Output("xwininfo -id " + Menu);
  const int Width = GeometryField(Report, "Width"), Height = GeometryField(Report, "Height");
  EXPECT_EQ(GeometryField(Report, "Absolute upper-left X"), (TestScreenWidth - Width) / 2)
      << Report;
  EXPECT_EQ(GeometryField(Report, "Absolute upper-left Y"), (TestScreenHeight - Height) / 2)
      << Report;
  EXPECT_EQ(Client.Width, 535);
  EXPECT_EQ(Client.Height, 336);
  EXPECT_GT(Client.Top, 0) << "a title bar above the client area";

  const TBitmap Grab = GrabWindow(Menu, Work.File("menu.ppm"));
  const int Right = Client.Left + Client.Width - 1, Bottom = Client.Top + Client.Height - 1;
  EXPECT_EQ(PixelAt(Grab, Client.Left, Client.Top), Red);
  EXPECT_EQ(PixelAt(Grab, Right, Client.Top), Green);
  EXPECT_EQ(PixelAt(Grab, Client.Left, Bottom), Blue);
  EXPECT_EQ(PixelAt(Grab, Right, Bottom), Yellow);
  EXPECT_EQ(PixelAt(Grab, Right - 10, Client.Top + 10), Green) << "beside the push buttons";
  EXPECT_FALSE(Visible("Install")) << "no error report";
}

TEST_F(TWindowsLauncherTest, PushButtonStartsItsProgramOnEveryClick) {
  StartMenu();
  Click(SetupButton);
  EXPECT_EQ(RunsOf("setup/setup.exe", 1), (std::vector<std::string>{"run"}));
  Click(SetupButton);
  EXPECT_EQ(RunsOf("setup/setup.exe", 2), (std::vector<std::string>{"run", "run"}));
  EXPECT_TRUE(Launcher->Running()) << "the menu stays open";
}

// The path holds a blank and still reaches the associated program as one argument.
TEST_F(TWindowsLauncherTest, ClickAreaOpensItsDocumentWithTheAssociatedProgram) {
  StartMenu();
  Click(ReadMeArea);
  EXPECT_EQ(RunsOf("viewer/viewer.exe", 1),
            (std::vector<std::string>{"run [D:\\docs\\read me.txt]"}));
  EXPECT_TRUE(Launcher->Running());
}

// The family comes from the system's version: the dialog that asks for it never shows.
TEST_F(TWindowsLauncherTest, RunByPlatformRunsTheProgramOfTheWindowsFamily) {
  struct TCase {
    const char* Version;
    const char* Runs;
    const char* DoesNotRun;
  };
  for (const TCase& Case : {TCase{"win98", "tools/tools9x.exe", "tools/toolsnt.exe"},
                            TCase{"win7", "tools/toolsnt.exe", "tools/tools9x.exe"}}) {
    SCOPED_TRACE(Case.Version);
    std::filesystem::remove(RecordOf("tools/tools9x.exe"));
    std::filesystem::remove(RecordOf("tools/toolsnt.exe"));
    Prefix->SetRegistryValue("HKCU\\Software\\Wine\\AppDefaults\\launcher.exe", "Version",
                             Case.Version);
    StartMenu();
    Click(ToolsButton);
    EXPECT_EQ(RunsOf(Case.Runs, 1), (std::vector<std::string>{"run"}));
    EXPECT_FALSE(Visible("Select OS"));
    EXPECT_FALSE(std::filesystem::exists(RecordOf(Case.DoesNotRun)));
    Launcher.reset();
    ASSERT_TRUE(WaitUntilGone(MenuCaption, Patience));
  }
}

// Each failure shows one "Install" box; once it is answered, the menu is still there
// and still works.
TEST_F(TWindowsLauncherTest, FailedActionsShowTheMessageAndTheMenuStays) {
  StartMenu();
  for (const auto& [What, Where] : {std::pair{"a missing program", BrokenButton},
                                    std::pair{"a document nothing opens", NotesButton}}) {
    SCOPED_TRACE(What);
    Click(Where);
    const std::string Box = WindowNamed("Install", Patience);
    ASSERT_FALSE(Box.empty()) << "no message box appeared";
    AnswerMessageBox(Box);
    EXPECT_TRUE(WaitUntilGone("Install", Patience));
    EXPECT_TRUE(Launcher->Running()) << "the menu stays open after the message";
    EXPECT_TRUE(Visible(MenuCaption));
  }
  Click(SetupButton);
  EXPECT_EQ(RunsOf("setup/setup.exe", 1), (std::vector<std::string>{"run"}));
}

TEST_F(TWindowsLauncherTest, ExitEndsTheLauncher) {
  StartMenu();
  Click(ExitButton);
  int Status = -1;
  ASSERT_TRUE(Launcher->WaitForEnd(Patience, Status)) << "the launcher did not end";
  EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0) << "status " << Status;
}

// The author's look in the launcher's own window, under the real pointer: the picture
// button shows the picture of each state, and a text button in the author's colour has
// its caption in that colour on the face that a plain system button beside it has (the
// theme's, as Wine draws it), and the theme's hot face under the pointer.
TEST_F(TWindowsLauncherTest, StyledButtonsShowTheirLookUnderThePointer) {
  constexpr uint32_t NormalColour = 0xE01010, HoverColour = 0x10C010, PressedColour = 0x1010D0,
                     CaptionColour = 0xFF8000;
  for (const auto& [Name, Colour] :
       {std::pair{"normal.bmp", NormalColour}, std::pair{"hover.bmp", HoverColour},
        std::pair{"pressed.bmp", PressedColour}})
    WriteBytes(Medium(Name), MakeBmp(MakeQuadrants(8, 8, {Colour, Colour, Colour, Colour})));
  WriteStored(Medium("install.ini"),
              std::string("[MainForm]\r\nCaption=") + MenuCaption +
                  "\r\nBackGroundPic=\\back.bmp\r\nButtonCount=3\r\n"
                  "Button1=2,10,10,150,30,Setup,\\setup\\setup.exe\r\n"
                  "Button2=0,60,10,150,30,WWWW\r\nButton3=0,110,10,150,30,Plain\r\n"
                  "[Style]\r\nPicture1=\\normal.bmp\r\nHoverPicture1=\\hover.bmp\r\n"
                  "PressedPicture1=\\pressed.bmp\r\nHint1=Installs the product\r\n"
                  "TextColor2=#FF8000\r\n");
  StartLauncher(MenuCaption);
  const auto Grab = [&] { return GrabWindow(Menu, Work.File("menu.ppm")); };
  const auto PointAt = [&](TPoint Where, const std::string& Then = "") {
    Output("xdotool mousemove --window " + Menu + " " + std::to_string(Client.Left + Where.X) +
           " " + std::to_string(Client.Top + Where.Y) + " sleep 0.3" + Then);
  };
  // The colour at Where once it is Colour, or after Patience.
  const auto ShowsAt = [&](TPoint Where, uint32_t Colour) {
    const auto End = std::chrono::steady_clock::now() + Patience;
    uint32_t Shown = PixelAt(Grab(), Client.Left + Where.X, Client.Top + Where.Y);
    while (Shown != Colour && std::chrono::steady_clock::now() < End) {
      std::this_thread::sleep_for(100ms);
      Shown = PixelAt(Grab(), Client.Left + Where.X, Client.Top + Where.Y);
    }
    return Shown;
  };
  // The pixels of the left fifth of the push button whose top is Top, where no caption
  // reaches.
  const auto LeftFifth = [&](const TBitmap& Shown, int Top) {
    std::vector<uint32_t> Pixels;
    for (int Y = Top; Y < Top + 30; ++Y)
      for (int X = 10; X < 10 + 30; ++X)
        Pixels.push_back(PixelAt(Shown, Client.Left + X, Client.Top + Y));
    return Pixels;
  };
  constexpr TPoint Picture{85, 25}, Coloured{85, 75}, Away{500, 300};

  PointAt(Away);
  EXPECT_EQ(ShowsAt(Picture, NormalColour), NormalColour) << "normal";
  const TBitmap AtRest = Grab();
  int CaptionPixels = 0;
  for (int Y = 60; Y < 90; ++Y)
    for (int X = 10; X < 160; ++X)
      CaptionPixels += PixelAt(AtRest, Client.Left + X, Client.Top + Y) == CaptionColour;
  EXPECT_GT(CaptionPixels, 20) << "no caption in the author's colour";
  EXPECT_TRUE(LeftFifth(AtRest, 60) == LeftFifth(AtRest, 110)) << "faces at rest differ";

  // Wine's own push buttons show no hot face under the pointer; the coloured one shows
  // the theme's.
  PointAt(Coloured);
  const auto End = std::chrono::steady_clock::now() + Patience;
  while (LeftFifth(Grab(), 60) == LeftFifth(AtRest, 60) && std::chrono::steady_clock::now() < End)
    std::this_thread::sleep_for(100ms);
  EXPECT_TRUE(LeftFifth(Grab(), 60) != LeftFifth(AtRest, 60)) << "no hot face";

  PointAt(Picture);
  EXPECT_EQ(ShowsAt(Picture, HoverColour), HoverColour) << "hover";
  PointAt(Picture, " mousedown 1");
  EXPECT_EQ(ShowsAt(Picture, PressedColour), PressedColour) << "pressed";
  Output("xdotool mouseup 1");
  EXPECT_EQ(RunsOf("setup/setup.exe", 1), (std::vector<std::string>{"run"}));
  PointAt(Away);
  EXPECT_EQ(ShowsAt(Picture, NormalColour), NormalColour) << "left";
  EXPECT_FALSE(Visible("Install")) << "no error report";
}

// The medium that menutool medium makes of the bundled demo, as a user meets it: the
// launcher at its root starts from the drive and shows the demo's menu.
TEST_F(TWindowsLauncherTest, MediumOfTheDemoStartsTheMenu) {
  const std::string DemoMedium = Work.File("demo-medium");
  MakeMedium(*Prefix, DEMO_SOURCE, DemoMedium);
  for (const char* Made : {"launcher.exe", "install.ini", "autorun.inf", "back.jpg"})
    EXPECT_TRUE(std::filesystem::exists(DemoMedium + "/" + Made)) << Made;
  Prefix->MapDrive('d', DemoMedium);
  TWineRun Demo(*Prefix, DemoMedium, "D:\\launcher.exe");
  const std::string Window = WindowNamed(DemoCaption, Patience);
  ASSERT_FALSE(Window.empty()) << "no menu window appeared";
  const std::string Report = Output("xwininfo -id " + Window);
  EXPECT_GE(GeometryField(Report, "Width"), 535) << Report;
  EXPECT_GE(GeometryField(Report, "Height"), 336) << Report;
  EXPECT_FALSE(Visible("Install")) << "no error report";
  EXPECT_TRUE(Demo.Running());
}

// Signed launchers still start. The Linux menutool makes the demo's medium with
// --sign: its launcher.exe is the 32-bit one, which cannot run here (no wine32), so its
// headers and signature are checked instead. The 64-bit one, signed by menutool sign
// in its place, starts from the drive and shows the demo's menu.
TEST_F(TWindowsLauncherTest, SignedLaunchersOfTheDemoStartTheMenu) {
  const TCertificates Certificates;
  ASSERT_TRUE(Certificates.Made) << "openssl could not make the test certificates";
  const std::string DemoMedium = Work.File("signed-demo");
  const std::string Password = " --password-file '" + Certificates.File("password") + "' ";
  const std::string Certificate = " '" + Certificates.File("codesign.pfx") + "' ";
  const std::string Log = Work.File("menutool.log");
  ASSERT_EQ(std::system((std::string(MENUTOOL_PATH) + " medium --sign" + Certificate + Password +
                         "'" + DEMO_SOURCE + "' '" + DemoMedium + "' >'" + Log + "' 2>&1")
                            .c_str()),
            0)
      << "see " << Log;
  const std::string Launcher = DemoMedium + "/launcher.exe";
  TPeImage Image = ReadPeFile(Launcher);
  EXPECT_EQ(Image.Kind, TPeKind::Pe32) << "the 32-bit launcher, for every Windows";
  EXPECT_EQ(Image.Signing, TPeSigning::Signed);
  EXPECT_TRUE(Certificates.Verifies(Launcher));

  std::filesystem::copy_file(WINDOWS_LAUNCHER, Launcher,
                             std::filesystem::copy_options::overwrite_existing);
  ASSERT_EQ(std::system((std::string(MENUTOOL_PATH) + " sign" + Password + Certificate + "'" +
                         Launcher + "' >'" + Log + "' 2>&1")
                            .c_str()),
            0)
      << "see " << Log;
  Image = ReadPeFile(Launcher);
  EXPECT_EQ(Image.Kind, TPeKind::Pe32Plus);
  EXPECT_TRUE(Certificates.Verifies(Launcher));
  Prefix->MapDrive('d', DemoMedium);
  TWineRun Demo(*Prefix, DemoMedium, "D:\\launcher.exe");
  ASSERT_FALSE(WindowNamed(DemoCaption, Patience).empty()) << "no menu window appeared";
  EXPECT_FALSE(Visible("Install")) << "no error report";
  EXPECT_TRUE(Demo.Running());
}

// menutool preview --screenshot draws the demo on Windows as on Linux: the picture, up
// to the JPEG decoders' known difference, wherever no push button lies over it.
TEST_F(TWindowsLauncherTest, PreviewScreenshotOfTheDemoIsTheLinuxOne) {
  if (!std::filesystem::exists(WINDOWS_MENUTOOL))
    GTEST_SKIP() << WINDOWS_MENUTOOL << " has not been built";
  const std::string LinuxShot = Work.File("linux.png"), WindowsShot = Work.File("windows.png");
  const std::string Linux = std::string(MENUTOOL_PATH) + " preview --screenshot '" + LinuxShot +
                            "' '" + DEMO_SOURCE + "' >'" + LinuxShot + ".log' 2>&1";
  ASSERT_EQ(std::system(Linux.c_str()), 0) << "see " << LinuxShot << ".log";
  // Wine takes a path from the root of drive Z:, the Unix root.
  ASSERT_TRUE(Prefix->Run({"wine", WINDOWS_MENUTOOL, "preview", "--screenshot", "Z:" + WindowsShot,
                           std::string("Z:") + DEMO_SOURCE}));

  TBitmap OnLinux, OnWindows;
  std::string Problem;
  ASSERT_TRUE(LoadPicture(LinuxShot, 0, 0, OnLinux, Problem)) << Problem;
  ASSERT_TRUE(LoadPicture(WindowsShot, 0, 0, OnWindows, Problem)) << Problem;
  ASSERT_EQ(OnWindows.Width, OnLinux.Width);
  ASSERT_EQ(OnWindows.Height, OnLinux.Height);
  ASSERT_EQ(OnWindows.Depth, OnLinux.Depth);
  int Differing = 0, Largest = 0;
  for (int Y = 0; Y < OnLinux.Height; ++Y)
    for (int X = 0; X < OnLinux.Width; ++X) {
      if (std::any_of(std::begin(DemoButtons), std::end(DemoButtons),
                      [X, Y](const TArea& Button) { return Button.Holds(X, Y); }))
        continue;
      const int Difference = ChannelDifference(OnLinux, OnWindows, X, Y);
      Largest = std::max(Largest, Difference);
      if (Difference > 2) ++Differing;
    }
  EXPECT_EQ(Differing, 0) << "pixels beside the push buttons differ by up to " << Largest;
}

TEST_F(TWindowsLauncherTest, WithoutDescriptionReportsAndEnds) {
  TWineRun Alone(*Prefix, Medium(), "D:\\launcher.exe");
  const std::string Box = WindowNamed("Install", Patience);
  ASSERT_FALSE(Box.empty()) << "no message box appeared";
  EXPECT_FALSE(Visible("Installation")) << "no menu is offered";
  AnswerMessageBox(Box);
  int Status = -1;
  ASSERT_TRUE(Alone.WaitForEnd(Patience, Status)) << "the launcher did not end";
  EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0) << "status " << Status;
}

// Wine gives a program the user's languages from the Unix locale. It follows LC_ALL;
// LANG only where the locale it names is installed on the machine (else Wine takes the
// C locale, en-US), so most cases set LC_ALL.
TEST_F(TWindowsLauncherTest, ShowsTheDescriptionOfTheUsersLanguage) {
  WriteMenu("install.ini", "Default Menu");
  WriteMenu("install.de.ini", "German Menu");
  WriteMenu("INSTALL.PT-BR.INI", "Brazilian Menu");
  const char* const Saved = getenv("LC_ALL");
  const std::string SavedValue = Saved ? Saved : "";
  const struct {
    const char* Locale;
    const char* Caption;
  } Cases[] = {
      {nullptr, "Default Menu"},       {"de_DE.UTF-8", "German Menu"},
      {"de_AT.UTF-8", "German Menu"},  {"pt_BR.UTF-8", "Brazilian Menu"},
      {"ja_JP.UTF-8", "Default Menu"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Locale ? Case.Locale : "no LC_ALL");
    Case.Locale ? setenv("LC_ALL", Case.Locale, 1) : unsetenv("LC_ALL");
    Launcher = std::make_unique<TWineRun>(*Prefix, Medium(), "D:\\launcher.exe");
    EXPECT_FALSE(WindowNamed(Case.Caption, Patience).empty()) << "no window " << Case.Caption;
    Launcher.reset();
    EXPECT_TRUE(WaitUntilGone(Case.Caption, Patience));
  }
  // LANG alone chooses where the machine has its locale (scripts/install-deps.sh makes
  // de_DE.UTF-8).
  unsetenv("LC_ALL");
  const char* const SavedLang = getenv("LANG");
  const std::string SavedLangValue = SavedLang ? SavedLang : "";
  if (LocaleInstalled("de_DE.UTF-8")) {
    setenv("LANG", "de_DE.UTF-8", 1);
    Launcher = std::make_unique<TWineRun>(*Prefix, Medium(), "D:\\launcher.exe");
    EXPECT_FALSE(WindowNamed("German Menu", Patience).empty()) << "LANG=de_DE.UTF-8";
    Launcher.reset();
    EXPECT_TRUE(WaitUntilGone("German Menu", Patience));
  } else {
    std::printf("de_DE.UTF-8: not installed here, LANG not tried\n");
  }
  SavedLang ? setenv("LANG", SavedLangValue.c_str(), 1) : unsetenv("LANG");
  Saved ? setenv("LC_ALL", SavedValue.c_str(), 1) : unsetenv("LC_ALL");
}

// The Windows edition takes every text and path in Unicode: a Cyrillic caption and
// folder work on a Western system as on a Russian one, and a UTF-8 description shows
// its caption as written.
TEST_F(TWindowsLauncherTest, TextsAndPathsOutsideTheSystemCodePageWork) {
  const std::string Folder = "\u0423\u0441\u0442\u0430\u043d\u043e\u0432\u043a\u0430";  // Установка
  std::filesystem::create_directories(Medium(Folder));
  std::filesystem::copy_file(ARGV_RECORDER, Medium(Folder + "/setup.exe"));
  const struct {
    const char* Name;
    std::string Description;
    std::string Caption;
  } Menus[] = {
      {"Windows-1251",
       "[MainForm]\r\nCodePage=1251\r\nCaption=\xd3\xf1\xf2\xe0\xed\xee\xe2\xea\xe0 1251\r\n"
       "BackGroundPic=\\back.bmp\r\nButtonCount=1\r\n"
       "Button1=2,10,10,150,30,\xc7\xe0\xef\xf3\xf1\xea,"
       "\\\xd3\xf1\xf2\xe0\xed\xee\xe2\xea\xe0\\setup.exe\r\n",
       Folder + " 1251"},
      {"UTF-8",
       "[MainForm]\r\nCaption=Caf\u00e9 Studio 3 \u2013 Setup\r\nBackGroundPic=\\back.bmp\r\n"
       "ButtonCount=1\r\nButton1=2,10,10,150,30,\u0417\u0430\u043f\u0443\u0441\u043a,\\" +
           Folder + "\\setup.exe\r\n",
       "Caf\u00e9 Studio 3 \u2013 Setup"},
  };
  const char* const OldLanguage = getenv("LANG");
  const std::string Restored = OldLanguage ? OldLanguage : "";
  // Wine takes the system's code page and the charset of Unix file names from the
  // locale that LANG names, which the machine must have: one it lacks leaves Wine
  // unable to find a Cyrillic file name at all.
  for (const char* Language : {"C.UTF-8", "en_US.UTF-8", "ru_RU.UTF-8"}) {
    if (!LocaleInstalled(Language)) {
      std::printf("%s: not installed here, not tried\n", Language);
      continue;
    }
    for (const auto& Case : Menus) {
      SCOPED_TRACE(std::string(Language) + ", " + Case.Name);
      setenv("LANG", Language, 1);
      std::filesystem::remove(RecordOf(Folder + "/setup.exe"));
      WriteStored(Medium("install.ini"), Case.Description);
      StartLauncher(".* (1251|Setup)");
      EXPECT_EQ(WindowManagerTitle(Menu), Case.Caption);
      Click(SetupButton);
      EXPECT_EQ(RunsOf(Folder + "/setup.exe", 1), (std::vector<std::string>{"run"}));
      Launcher.reset();
      ASSERT_TRUE(WaitUntilGone(".* (1251|Setup)", Patience));
    }
  }
  if (OldLanguage)
    setenv("LANG", Restored.c_str(), 1);
  else
    unsetenv("LANG");
}

}  // namespace
