// Media made the way Windows tools make them, on Linux: the description named in
// capitals, its text in Windows-1252, and run entries on a Windows program and on a
// document. The real launcher runs on a volume of its own on a private Xvfb; the
// desktop's associations are the test's own, with marker scripts standing in for Wine
// and for a PDF viewer.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "LauncherRun.h"
#include "PictureWriters.h"
#include "TestDesktop.h"
#include "TestFiles.h"
#include "Xvfb.h"

namespace {

using namespace std::chrono_literals;

constexpr uint32_t Red = 0xFF0000, Green = 0x00FF00, Blue = 0x0000FF, White = 0xFFFFFF;

class TMediaE2eTest : public TXvfbSuite {
 protected:
  static void SetUpTestSuite() {
    TXvfbSuite::SetUpTestSuite();
    StandIns = std::make_unique<TTempFolder>();
    WriteText(StandIns->File("wine.sh"), MarkerScript(StandIns->File("wine-marker")), true);
    WriteText(StandIns->File("viewer.sh"), MarkerScript(StandIns->File("viewer-marker")), true);
    Desktop = std::make_unique<TTestDesktop>(
        std::vector<TTestApplication>{
            {"media-test-wine.desktop", StandIns->File("wine.sh"),
             "application/x-ms-dos-executable"},
            {"media-test-viewer.desktop", StandIns->File("viewer.sh"), "application/pdf"}},
        std::vector<TTestFileType>{{"application/x-ms-dos-executable", "*.exe"},
                                   {"application/pdf", "*.pdf"}});
  }
  static void TearDownTestSuite() {
    Desktop.reset();
    StandIns.reset();
    TXvfbSuite::TearDownTestSuite();
  }

  void SetUp() override {
    if (!CanMakePrivateVolume()) GTEST_SKIP() << "cannot make a private mount namespace here";
    std::filesystem::remove(StandIns->File("wine-marker"));
    std::filesystem::remove(StandIns->File("viewer-marker"));
    std::filesystem::create_directory(Work.File("medium"));
    std::filesystem::create_directory(Staging());
    std::filesystem::copy_file(LAUNCHER_PATH, Staging("launcher"));
  }

  std::string Staging(const std::string& Name = "") const { return Work.File("staging/" + Name); }
  // The path a started program sees for a file of the volume.
  std::string OnVolume(const std::string& Name) const { return Work.File("medium/" + Name); }
  void Start() { Launcher = std::make_unique<TLauncherRun>(Staging(), Work.File("medium")); }

  // Presses OK of the message box that is up, and waits until it has gone.
  static void AnswerMessage(const std::string& Box) {
    Output("xdotool mousemove --window " + Box + " 10 10 key Return");
    WaitUntilGone("Install");
  }

  TTempFolder Work;
  std::unique_ptr<TLauncherRun> Launcher;
  static std::unique_ptr<TTempFolder> StandIns;
  static std::unique_ptr<TTestDesktop> Desktop;
};

std::unique_ptr<TTempFolder> TMediaE2eTest::StandIns;
std::unique_ptr<TTestDesktop> TMediaE2eTest::Desktop;

TEST_F(TMediaE2eTest, DescriptionIsFoundInAnyCaseUnlessTwoNamesMatch) {
  const struct {
    const char* Name;
    std::vector<std::string> Files;
    bool Menu;
  } Cases[] = {
      {"capitals", {"INSTALL.INI"}, true},
      {"mixed case", {"Install.ini"}, true},
      {"two matches", {"INSTALL.INI", "Install.Ini"}, false},
  };
  WriteBytes(Staging("back.bmp"), MakeBmp(MakeQuadrants(8, 8, {Red, Green, Blue, White})));
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    for (const std::string& File : Case.Files)
      WriteStored(
          Staging(File),
          "[MainForm]\nCaption=Found In Any Case\nBackGroundPic=\\back.bmp\nButtonCount=0\n");
    Start();
    if (Case.Menu) {
      EXPECT_FALSE(WindowNamed("Found In Any Case").empty()) << "no menu window appeared";
    } else {
      const std::string Box = WindowNamed("Install");
      ASSERT_FALSE(Box.empty()) << "no message box appeared";
      AnswerMessage(Box);
      int Status = -1;
      EXPECT_TRUE(Launcher->WaitForEnd(10s, Status)) << "the launcher did not end";
    }
    Launcher.reset();
    for (const std::string& File : Case.Files) std::filesystem::remove(Staging(File));
  }
}

// Where the controls of the accented menu are, in its client area.
struct TPoint {
  int X, Y;
};
constexpr TPoint SetupButton{85, 25}, ManualRunButton{85, 65}, ManualArea{300, 250},
    DataButton{85, 105};

// The same menu written on Windows (Windows-1252) and on Linux (UTF-8), on a volume
// whose names are UTF-8: the picture, the program in an accented folder, the document
// opened by a run entry and by a document entry, and a file nothing opens.
TEST_F(TMediaE2eTest, AccentedMenuWorksInEitherEncoding) {
  const struct {
    const char* Name;
    std::string Caption, Folder, Picture, Manual, Data;
  } Cases[] = {
      {"Windows-1252", "Installation \x96 Caf\xe9", "D\xe9marrer", "Arri\xe8re-plan.bmp",
       "Lisez-moi \xe9t\xe9.pdf",
       "donn\xe9"
       "es.bin"},
      {"UTF-8", "Installation \u2013 Caf\u00e9", "D\u00e9marrer", "Arri\u00e8re-plan.bmp",
       "Lisez-moi \u00e9t\u00e9.pdf",
       "donn\u00e9"
       "es.bin"},
  };
  WriteBytes(Staging("Arri\u00e8re-plan.bmp"),
             MakeBmp(MakeQuadrants(16, 16, {Red, Green, Blue, White})));
  // A Windows program, named in capitals and without execute permission, as a
  // Windows tool writes it.
  WriteText(Staging("D\u00e9marrer/SETUP.EXE"), std::string("MZ\x90\0\3\0\0\0", 8));
  WriteText(Staging("Lisez-moi \u00e9t\u00e9.pdf"), "%PDF-1.4\n");
  WriteBytes(Staging("donn\u00e9"
                     "es.bin"),
             {0, 1, 2, 3, 0xff});
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    std::filesystem::remove(StandIns->File("wine-marker"));
    std::filesystem::remove(StandIns->File("viewer-marker"));
    WriteStored(Staging("install.ini"), "[MainForm]\nCaption=" + Case.Caption +
                                            "\nBackGroundPic=\\" + Case.Picture +
                                            "\nButtonCount=4\n"
                                            "Button1=2,10,10,150,30,Setup,\\" +
                                            Case.Folder +
                                            "\\setup.exe\n"
                                            "Button2=2,50,10,150,30,Manual,\\" +
                                            Case.Manual +
                                            "\n"
                                            "Button3=3,200,250,200,80,@@@,\\" +
                                            Case.Manual +
                                            "\n"
                                            "Button4=2,90,10,150,30,Data,\\" +
                                            Case.Data + "\n");
    Start();
    const std::string Menu = WindowNamed("Installation .* Caf.*");
    ASSERT_FALSE(Menu.empty()) << "no menu window appeared";
    EXPECT_EQ(WindowManagerTitle(Menu), "Installation \u2013 Caf\u00e9");
    EXPECT_EQ(Output("xdotool search --onlyvisible --name '^Install$'"), "") << "no report";

    ClickWindowAt(Menu, SetupButton.X, SetupButton.Y);
    EXPECT_EQ(WaitForLineCount(StandIns->File("wine-marker"), 1),
              (std::vector<std::string>{OnVolume("D\u00e9marrer/SETUP.EXE")}));
    ClickWindowAt(Menu, ManualRunButton.X, ManualRunButton.Y);
    ClickWindowAt(Menu, ManualArea.X, ManualArea.Y);
    const std::string Manual = OnVolume("Lisez-moi \u00e9t\u00e9.pdf");
    EXPECT_EQ(WaitForLineCount(StandIns->File("viewer-marker"), 2),
              (std::vector<std::string>{Manual, Manual}));

    // Neither a program nor a file with an associated program.
    ClickWindowAt(Menu, DataButton.X, DataButton.Y);
    const std::string Box = WindowNamed("Install");
    ASSERT_FALSE(Box.empty()) << "no message box appeared";
    AnswerMessage(Box);
    EXPECT_TRUE(Launcher->Running()) << "the menu stays open";
    Launcher.reset();
  }
}

// A description written on a Russian Windows system, which names its code page: the
// caption shows in Cyrillic, and the program is found in a folder whose UTF-8 name
// differs from the description's in case only.
TEST_F(TMediaE2eTest, CyrillicMenuInWindows1251RunsItsProgram) {
  WriteBytes(Staging("back.bmp"), MakeBmp(MakeQuadrants(16, 16, {Red, Green, Blue, White})));
  WriteText(Staging("\u0443\u0441\u0442\u0430\u043d\u043e\u0432\u043a\u0430/SETUP.EXE"),
            std::string("MZ\x90\0\3\0\0\0", 8));
  // "Установка" and "Запуск" in Windows-1251.
  WriteStored(Staging("install.ini"),
              "[MainForm]\nCodePage=1251\nCaption=\xd3\xf1\xf2\xe0\xed\xee\xe2\xea\xe0 1251\n"
              "BackGroundPic=\\back.bmp\nButtonCount=1\n"
              "Button1=2,10,10,150,30,\xc7\xe0\xef\xf3\xf1\xea,"
              "\\\xd3\xf1\xf2\xe0\xed\xee\xe2\xea\xe0\\setup.exe\n");
  Start();
  const std::string Menu = WindowNamed(".* 1251");
  ASSERT_FALSE(Menu.empty()) << "no menu window appeared";
  EXPECT_EQ(WindowManagerTitle(Menu),
            "\u0423\u0441\u0442\u0430\u043d\u043e\u0432\u043a\u0430 1251");
  ClickWindowAt(Menu, SetupButton.X, SetupButton.Y);
  EXPECT_EQ(WaitForLineCount(StandIns->File("wine-marker"), 1),
            (std::vector<std::string>{
                OnVolume("\u0443\u0441\u0442\u0430\u043d\u043e\u0432\u043a\u0430/SETUP.EXE")}));
}

}  // namespace
