// menutool preview from outside: the screenshot it writes, read back pixel by pixel,
// and the menu on a private Xvfb, clicked with the real pointer: simulated, telling
// what each control would do, and acting from the medium's root.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "LauncherRun.h"
#include "MenuToolRun.h"
#include "Picture.h"
#include "PictureWriters.h"
#include "TestDesktop.h"
#include "TestFiles.h"
#include "Xvfb.h"

namespace {

using namespace std::chrono_literals;

constexpr int MenuWidth = 535;
constexpr int MenuHeight = 336;
constexpr uint32_t Red = 0xC80000, Green = 0x00A000, Blue = 0x0000C8, Yellow = 0xE6E600;

// A medium folder whose background fills the menu exactly (no stretching, so every
// pixel is known), named in another case than the description writes it.
class TScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // No display: the preview has to start its own.
    if (const char* Display = getenv("DISPLAY")) SavedDisplay = Display;
    unsetenv("DISPLAY");
    std::filesystem::create_directories(Medium / "Pictures");
    WriteBytes(Medium / "Pictures/Back.bmp",
               MakeBmp(MakeQuadrants(MenuWidth, MenuHeight, {Red, Green, Blue, Yellow})));
  }
  void TearDown() override {
    if (!SavedDisplay.empty()) setenv("DISPLAY", SavedDisplay.c_str(), 1);
  }

  TTempFolder Medium;
  TTempFolder Out;
  std::string Shot = Out / "menu.png";
  std::string SavedDisplay;
};

TEST_F(TScreenshotTest, ShowsThePictureTheButtonsAndNothingOverClickAreas) {
  WriteStored(Medium / "install.ini",
              "[MainForm]\nCaption=Shot\nBackGroundPic=\\pictures\\BACK.BMP\nButtonCount=2\n"
              "Button1=0,20,20,120,40,Exit\n"
              "Button2=2,200,300,150,100,@@@,\\setup.sh\n");
  const TRun Run = RunMenuTool({"preview", "--screenshot", Shot, Medium.Path().string()});
  ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
  EXPECT_NE(Run.Err.find("virtual"), std::string::npos) << "it says it started a display";

  TBitmap Picture;
  std::string Problem;
  ASSERT_TRUE(LoadPicture(Shot, 0, 0, Picture, Problem)) << Problem;
  ASSERT_EQ(Picture.Width, MenuWidth);
  ASSERT_EQ(Picture.Height, MenuHeight);
  EXPECT_EQ(PixelAt(Picture, 5, 5), Red);
  EXPECT_EQ(PixelAt(Picture, 300, 100), Green) << "beside the button";
  EXPECT_EQ(PixelAt(Picture, 5, 330), Blue);
  EXPECT_EQ(PixelAt(Picture, 530, 330), Yellow);
  EXPECT_EQ(PixelAt(Picture, 370, 250), Yellow) << "a click area draws nothing";
  EXPECT_NE(PixelAt(Picture, 80, 40), Red) << "the push button covers the picture";
}

// What the launcher would report goes to standard error, where no one has to click it
// away; a menu that never appears, or appears without its picture and controls, gives
// no screenshot and fails.
TEST_F(TScreenshotTest, ReportsWhatTheLauncherWouldShow) {
  struct TCase {
    const char* Name;
    const char* FileName;
    std::string Description;  // none when empty
    bool Packed;
    int ExitCode;
    const char* Said;
    bool Shot;
  } Cases[] = {
      {"no description", "install.ini", "", true, 1, "Load system info. fail!", false},
      {"readable, not packed", "install.ini", "[MainForm]\nCaption=Plain\n", false, 1,
       "Load system info. fail!", false},
      {"install.txt only, shown packed in memory", "install.txt",
       "[MainForm]\nCaption=Plain\nBackGroundPic=\\pictures\\back.bmp\n", false, 0,
       "there is no install.ini", true},
      {"INSTALL.TXT with a bad entry", "INSTALL.TXT", "[MainForm]\nButtonCount=1\nButton1=x\n",
       false, 1, "(INSTALL.TXT) does not load", false},
      {"missing picture", "install.ini", "[MainForm]\nCaption=X\nBackGroundPic=\\gone.bmp\n", true,
       1, "Cannot open file", false},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    std::filesystem::remove(Medium / "install.ini");
    std::filesystem::remove(Medium / "install.txt");
    std::filesystem::remove(Medium / "INSTALL.TXT");
    std::filesystem::remove(Shot);
    if (!Case.Description.empty() && Case.Packed)
      WriteStored(Medium / Case.FileName, Case.Description);
    else if (!Case.Description.empty())
      WriteText(Medium / Case.FileName, Case.Description);
    const TRun Run = RunMenuTool({"preview", "--screenshot", Shot, Medium.Path().string()});
    EXPECT_EQ(Run.ExitCode, Case.ExitCode) << Run.Err;
    EXPECT_NE(Run.Err.find(Case.Said), std::string::npos) << Run.Err;
    EXPECT_EQ(std::filesystem::exists(Shot), Case.Shot);
    if (std::string(Case.FileName) != "install.ini") {
      EXPECT_FALSE(std::filesystem::exists(Medium / "install.ini")) << "the preview wrote it";
    }
  }
}

// --lang shows the description the launcher chooses for a user of that language:
// language-region, then language, else the default; the author hears which file that is
// when it is not the language's own.
TEST_F(TScreenshotTest, LangShowsTheDescriptionTheLauncherChooses) {
  for (const auto& [Name, Colour] :
       {std::pair{"red.bmp", Red}, {"green.bmp", Green}, {"blue.bmp", Blue}})
    WriteBytes(Medium / Name,
               MakeBmp(MakeQuadrants(MenuWidth, MenuHeight, {Colour, Colour, Colour, Colour})));
  WriteStored(Medium / "install.ini", "[MainForm]\nCaption=Default\nBackGroundPic=\\blue.bmp\n");
  WriteStored(Medium / "INSTALL.DE-AT.INI", "[MainForm]\nCaption=AT\nBackGroundPic=\\red.bmp\n");
  WriteText(Medium / "install.pt.txt", "[MainForm]\nCaption=PT\nBackGroundPic=\\green.bmp\n");
  struct TCase {
    const char* Language;
    uint32_t Colour;
    const char* Told;  // "" when the language's own file is shown
  } Cases[] = {
      {"de-AT", Red, ""},
      {"pt", Green, ""},
      {"pt-BR", Green, "there is no description for 'pt-BR'; showing install.pt.txt"},
      {"de", Blue, "there is no description for 'de'; showing install.ini"},
      {"fr", Blue, "there is no description for 'fr'; showing install.ini"},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Language);
    std::filesystem::remove(Shot);
    const TRun Run = RunMenuTool(
        {"preview", "--lang", Case.Language, "--screenshot", Shot, Medium.Path().string()});
    ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
    EXPECT_EQ(Run.Err.find("there is no description") != std::string::npos, *Case.Told != '\0')
        << Run.Err;
    EXPECT_NE(Run.Err.find(Case.Told), std::string::npos) << Run.Err;
    TBitmap Picture;
    std::string Problem;
    ASSERT_TRUE(LoadPicture(Shot, 0, 0, Picture, Problem)) << Problem;
    EXPECT_EQ(PixelAt(Picture, 5, 5), Case.Colour);
  }
  const TRun Bad = RunMenuTool({"preview", "--lang", "de_DE!", Medium.Path().string()});
  EXPECT_EQ(Bad.ExitCode, 2);
  EXPECT_NE(Bad.Err.find("--lang takes a language tag"), std::string::npos) << Bad.Err;
}

// menutool preview (with --simulate when asked), started in the background on the
// suite's display with its standard output in a file; killed at the end if it is
// still running.
class TPreviewRun : public TChildRun {
 public:
  TPreviewRun(const std::string& Medium, const std::string& OutputFile, bool Simulate) {
    Pid = fork();
    if (Pid == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      if (!freopen(OutputFile.c_str(), "w", stdout)) _exit(127);
      if (Simulate)
        execl(MENUTOOL_PATH, MENUTOOL_PATH, "preview", "--simulate", Medium.c_str(),
              static_cast<char*>(nullptr));
      else
        execl(MENUTOOL_PATH, MENUTOOL_PATH, "preview", Medium.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
  }
};

// Everything in File after its first Skip characters once it holds a whole line,
// polling for up to ten seconds.
std::string WaitForNewText(const std::string& File, std::size_t Skip) {
  const auto End = std::chrono::steady_clock::now() + 10s;
  for (;;) {
    const std::string Text = ReadText(File);
    if ((Text.size() > Skip && Text.back() == '\n') || std::chrono::steady_clock::now() > End)
      return Text.size() > Skip ? Text.substr(Skip) : "";
    std::this_thread::sleep_for(100ms);
  }
}

class TMenuPreviewTest : public TXvfbSuite {
 protected:
  // The desktop's settings of the suite's own, which the preview inherits: text opens
  // with a viewer that records being started (it must not be), and no other type has
  // an application.
  static void SetUpTestSuite() {
    TXvfbSuite::SetUpTestSuite();
    Viewer = std::make_unique<TTempFolder>();
    WriteText(Viewer->File("viewer.sh"), "#!/bin/sh\necho \"$@\" >> \"$0.ran\"\n", true);
    Desktop = std::make_unique<TTestDesktop>(
        std::vector<TTestApplication>{
            {"preview-test-viewer.desktop", Viewer->File("viewer.sh"), "text/plain"}},
        std::vector<TTestFileType>{{"text/plain", "*.txt"}});
  }
  static void TearDownTestSuite() {
    Desktop.reset();
    Viewer.reset();
    TXvfbSuite::TearDownTestSuite();
  }

  TTempFolder Work;
  static std::unique_ptr<TTempFolder> Viewer;
  static std::unique_ptr<TTestDesktop> Desktop;
};

std::unique_ptr<TTempFolder> TMenuPreviewTest::Viewer;
std::unique_ptr<TTestDesktop> TMenuPreviewTest::Desktop;

// One click on each control, each box answered before the next; nothing is started.
TEST_F(TMenuPreviewTest, SimulatedControlsSayWhatTheyWouldDo) {
  const std::string Medium = Work / "medium";
  const std::string Ran = Work / "ran";
  const std::string Program = "#!/bin/sh\necho ran >> '" + Ran + "'\n";
  std::filesystem::create_directory(Medium);
  WriteBytes(Medium + "/back.bmp", MakeBmp(MakeQuadrants(8, 8, {0x5A5A5A, 0, 0, 0})));
  WriteText(Medium + "/Setup/Setup.sh", Program, true);
  WriteText(Medium + "/tools/9x.sh", Program, true);
  WriteText(Medium + "/readme.txt", "Read me.\n");
  WriteBytes(Medium + "/data.bin", {0x00, 0x01, 0x02, 0xFF, 0x00, 0x7F});
  WriteStored(Medium + "/install.ini",
              "[MainForm]\nCaption=Simulated\nBackGroundPic=\\back.bmp\nButtonCount=9\n"
              "Button1=2,10,10,150,30,Setup,\\setup\\setup.sh\n"
              "Button2=1,50,10,150,30,Tools,\\tools\\9x.sh,\\tools\\nt.sh\n"
              "Button3=3,90,10,150,30,Read me,\\readme.txt\n"
              "Button4=3,130,10,150,30,Data,\\data.bin\n"
              "Button5=2,170,10,150,30,Broken,\\setup\\gone.exe\n"
              "Button6=2,100,300,150,100,@@@,\\setup\\setup.sh\n"
              "Button7=2,210,10,150,30,Notes,\\readme.txt\n"
              "Button8=0,290,10,150,30,Exit\n"
              "Button9=1,250,10,150,30,Either,\\tools\\9x.sh,\\setup\\setup.sh\n");
  const std::string Output = Work / "said";
  TPreviewRun Simulation(Medium, Output, true);
  const std::string Menu = WindowNamed("Simulated");
  ASSERT_FALSE(Menu.empty()) << "no menu window appeared";

  struct TCase {
    int X, Y;
    std::string Said;
  } Cases[] = {
      {85, 25, "Would run " + Medium + "/Setup/Setup.sh\n"},
      // Of two programs, the one program of this system runs at once, as in the launcher.
      {85, 65, "Would run " + Medium + "/tools/9x.sh\n"},
      {85, 265,
       "Would ask for the OS family, then\nWindows 95/98: run " + Medium +
           "/tools/9x.sh\nWindows NT: run " + Medium + "/Setup/Setup.sh\n"},
      {85, 105, "Would open " + Medium + "/readme.txt with preview-test-viewer.desktop\n"},
      {85, 145, "No program associate to file \"" + Medium + "/data.bin\"!\n"},
      {85, 185, "Can not execute program: \"" + Medium + "/Setup/gone.exe\"!\n"},
      {375, 150, "Would run " + Medium + "/Setup/Setup.sh\n"},
      // A run entry opens what is no program with its associated program.
      {85, 225, "Would open " + Medium + "/readme.txt with preview-test-viewer.desktop\n"},
  };
  std::size_t Said = 0;
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Said);
    ClickWindowAt(Menu, Case.X, Case.Y);
    const std::string Text = WaitForNewText(Output, Said);
    EXPECT_EQ(Text, Case.Said);
    Said += Text.size();
    const std::string Box = WindowNamed("Install");
    ASSERT_FALSE(Box.empty()) << "no message box appeared";
    ::Output("xdotool mousemove --window " + Box + " 10 10 key Return");
    ASSERT_TRUE(WaitUntilGone("Install"));
  }
  // The exit entry is the one that acts: it closes the preview.
  ClickWindowAt(Menu, 85, 305);
  EXPECT_TRUE(WaitUntilGone("Simulated"));
  EXPECT_FALSE(std::filesystem::exists(Ran)) << "a program was started";
  EXPECT_FALSE(std::filesystem::exists(Viewer->File("viewer.sh.ran"))) << "a viewer started";
}

// Without --simulate the menu acts, as the launcher would from the medium's root: the
// program runs there, with its path under the medium folder.
TEST_F(TMenuPreviewTest, WithoutSimulateTheMenuActsFromTheMediumsRoot) {
  const std::string Medium = Work / "medium";
  const std::string Ran = Work / "ran";
  std::filesystem::create_directory(Medium);
  WriteBytes(Medium + "/back.bmp", MakeBmp(MakeQuadrants(8, 8, {0x5A5A5A, 0, 0, 0})));
  WriteText(Medium + "/setup/setup.sh", "#!/bin/sh\necho \"$(pwd) $0\" >> '" + Ran + "'\n", true);
  WriteStored(Medium + "/install.ini",
              "[MainForm]\nCaption=Acting\nBackGroundPic=\\back.bmp\nButtonCount=1\n"
              "Button1=2,10,10,150,30,Setup,\\SETUP\\setup.sh\n");
  TPreviewRun Preview(Medium, Work / "said", false);
  const std::string Menu = WindowNamed("Acting");
  ASSERT_FALSE(Menu.empty()) << "no menu window appeared";
  ClickWindowAt(Menu, 85, 25);
  EXPECT_EQ(WaitForNewText(Ran, 0), Medium + " " + Medium + "/setup/setup.sh\n");
}

}  // namespace
