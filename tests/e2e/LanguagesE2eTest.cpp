// A medium with a description per language: the real launcher on a volume of its own
// on a private Xvfb, started in the environment of users of several languages. The
// family of Windows is asked in the description's language, and not at all where one
// of the two programs is a Linux program.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "LauncherRun.h"
#include "PictureWriters.h"
#include "TestFiles.h"
#include "Xvfb.h"

namespace {

using namespace std::chrono_literals;

// Where the controls of the test menus are, in their client area.
struct TPoint {
  int X, Y;
};
constexpr TPoint WindowsOnlyButton{85, 25}, LinuxToolButton{85, 65};

// Each description is whole: its own caption, the same entries.
std::string Description(const std::string& Caption) {
  return "[MainForm]\nCaption=" + Caption +
         "\nBackGroundPic=\\back.bmp\nButtonCount=2\n"
         "Button1=1,10,10,150,30,Setup,\\win\\setup.exe,\\win\\setupnt.exe\n"
         "Button2=1,50,10,150,30,Tool,\\win\\tool.exe,\\linux\\tool.sh\n";
}

// The variables the launcher takes the user's languages from.
const char* const LanguageVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

class TLanguagesE2eTest : public TXvfbSuite {
 protected:
  void SetUp() override {
    if (!CanMakePrivateVolume()) GTEST_SKIP() << "cannot make a private mount namespace here";
    for (const char* Variable : LanguageVariables) {
      if (const char* Value = getenv(Variable)) Saved.emplace_back(Variable, Value);
      unsetenv(Variable);
    }
    std::filesystem::create_directory(Work.File("medium"));
    std::filesystem::create_directory(Staging());
    std::filesystem::copy_file(LAUNCHER_PATH, Staging("launcher"));
    WriteBytes(Staging("back.bmp"), MakeBmp(MakeQuadrants(8, 8, {0x5A5A5A, 0, 0, 0})));
    WriteText(Staging("win/setup.exe"), "MZ");
    WriteText(Staging("win/setupnt.exe"), "MZ");
    WriteText(Staging("win/tool.exe"), "MZ");
    WriteText(Staging("linux/tool.sh"), MarkerScript(Work.File("markers/tool")), true);
    WriteStored(Staging("install.ini"), Description("Default Menu"));
    WriteStored(Staging("install.de.ini"), Description("German Menu"));
    WriteStored(Staging("INSTALL.PT-BR.INI"), Description("Brazilian Menu"));
  }
  void TearDown() override {
    Launcher.reset();
    for (const char* Variable : LanguageVariables) unsetenv(Variable);
    for (const auto& [Variable, Value] : Saved) setenv(Variable.c_str(), Value.c_str(), 1);
  }

  std::string Staging(const std::string& Name = "") const { return Work.File("staging/" + Name); }
  // Starts the launcher with LANGUAGE and LANG as given (null: unset) and gives its menu
  // window, or "" when no window of that caption came.
  std::string StartWith(const char* Language, const char* Lang, const std::string& Caption) {
    Language ? setenv("LANGUAGE", Language, 1) : unsetenv("LANGUAGE");
    Lang ? setenv("LANG", Lang, 1) : unsetenv("LANG");
    Launcher = std::make_unique<TLauncherRun>(Staging(), Work.File("medium"));
    return WindowNamed(Caption);
  }

  TTempFolder Work;
  std::vector<std::pair<std::string, std::string>> Saved;
  std::unique_ptr<TLauncherRun> Launcher;
};

TEST_F(TLanguagesE2eTest, ShowsTheDescriptionOfTheUsersLanguage) {
  const struct {
    const char *Language, *Lang, *Caption;
  } Cases[] = {
      {nullptr, nullptr, "Default Menu"},
      {nullptr, "de_DE.UTF-8", "German Menu"},
      {nullptr, "de_AT.UTF-8", "German Menu"},
      {nullptr, "pt_BR.UTF-8", "Brazilian Menu"},
      {nullptr, "pt_PT.UTF-8", "Default Menu"},
      {nullptr, "ja_JP.UTF-8", "Default Menu"},
      {"pt_BR:de", "de_DE.UTF-8", "Brazilian Menu"},
      {"ja:de:pt_BR", "pt_BR.UTF-8", "German Menu"},
      {"de", "C", "Default Menu"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(std::string(Case.Language ? Case.Language : "-") + " " +
                 (Case.Lang ? Case.Lang : "-"));
    EXPECT_FALSE(StartWith(Case.Language, Case.Lang, Case.Caption).empty())
        << "no window " << Case.Caption;
    Launcher.reset();
    ASSERT_TRUE(WaitUntilGone(Case.Caption)) << "the last menu stays up";
  }
}

TEST_F(TLanguagesE2eTest, AsksForTheFamilyInGerman) {
  const std::string Menu = StartWith(nullptr, "de_DE.UTF-8", "German Menu");
  ASSERT_FALSE(Menu.empty()) << "no menu window appeared";
  ClickWindowAt(Menu, WindowsOnlyButton.X, WindowsOnlyButton.Y);
  // xdotool does not match the ä of the title as written: the whole of it is read
  // back from the window itself.
  const std::string Dialog = WindowNamed("Betriebssystem ausw.*");
  ASSERT_FALSE(Dialog.empty()) << "no dialog appeared";
  EXPECT_EQ(WindowManagerTitle(Dialog), "Betriebssystem auswählen");
  Output("xdotool mousemove --window " + Dialog + " 10 10 key Escape");
  EXPECT_TRUE(WaitUntilGone("Betriebssystem ausw.*"));
  EXPECT_TRUE(Launcher->Running());
}

// Of a Windows program and a Linux one, the Linux one runs: there is nothing to ask.
TEST_F(TLanguagesE2eTest, RunsTheLinuxProgramOfTwoWithoutAsking) {
  std::filesystem::create_directory(Work.File("markers"));
  const std::string Menu = StartWith(nullptr, nullptr, "Default Menu");
  ASSERT_FALSE(Menu.empty()) << "no menu window appeared";
  ClickWindowAt(Menu, LinuxToolButton.X, LinuxToolButton.Y);
  EXPECT_EQ(WaitForLineCount(Work.File("markers/tool"), 1), (std::vector<std::string>{"ran"}));
  EXPECT_TRUE(WindowNamed("Select OS", 1s).empty()) << "the family was asked";
  EXPECT_TRUE(Launcher->Running());
}

}  // namespace
