// Menu folders named as users type them: on Windows a drive letter, a path from the
// current folder with backslashes, a share's UNC path; on every system a relative path
// with slashes and a folder named in several scripts. Each verb takes the folder and
// names it in its messages as it was typed.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "MenuToolRun.h"
#include "TestFiles.h"

namespace fs = std::filesystem;

namespace {

struct TPathForm {
  const char* Name;
  bool WindowsOnly;
  const char* Folder;  // where the menu is, in the test's folder
  const char* Typed;   // how it is typed; WORK stands for the test's folder
};

const TPathForm Forms[] = {
    {"a drive letter", true, "menu", "D:\\menu"},
    {"backslashes from the current folder", true, "menu", ".\\menu"},
    {"a share's UNC path", true, "menu", "\\\\server\\share\\menu"},
    {"slashes from the current folder", false, "menu/sub", "menu/sub"},
    {"a folder named in several scripts", false, "Menü Ωμέγα 日本語", "WORK/Menü Ωμέγα 日本語"},
};

void PrintTo(const TPathForm& Form, std::ostream* Out) {
  *Out << Form.Name;
}

class WindowsPathTest : public ::testing::TestWithParam<TPathForm> {
 protected:
  void SetUp() override {
    if (GetParam().WindowsOnly && !RunsUnderWine()) GTEST_SKIP() << "a Windows path form";
    fs::create_directories(fs::path(Work.File(GetParam().Folder)).parent_path());
    fs::copy(DEMO_FOLDER, Work.File(GetParam().Folder), fs::copy_options::recursive);
    if (RunsUnderWine()) ShareWorkAsDriveAndUnc();
    Typed = GetParam().Typed;
    if (Typed.rfind("WORK/", 0) == 0) Typed = Work.File(Typed.substr(5));
  }

  // D: and \\server\share are the test's folder, as Wine maps them.
  void ShareWorkAsDriveAndUnc() const {
    const fs::path Devices = fs::path(WinePrefix()) / "dosdevices";
    fs::remove(Devices / "d:");
    fs::create_directory_symlink(Work.Path(), Devices / "d:");
    fs::create_directories(Devices / "unc" / "server");
    fs::remove(Devices / "unc" / "server" / "share");
    fs::create_directory_symlink(Work.Path(), Devices / "unc" / "server" / "share");
  }

  // Name in the typed folder, with the separator that the form uses.
  std::string Inside(const std::string& Name) const {
    const bool Backslashes = Typed.find('\\') != std::string::npos;
    return Typed + (Backslashes ? "\\" : "/") + Name;
  }

  TRun Run(const std::vector<std::string>& Arguments) const {
    return RunMenuToolIn(Work.Path().string(), Arguments);
  }

  TTempFolder Work;
  std::string Typed;
};

TEST_P(WindowsPathTest, EveryVerbTakesTheFolderAndNamesItAsTyped) {
  const TRun Lint = Run({"lint", Typed});
  EXPECT_EQ(Lint.ExitCode, 0) << Lint.Err;
  EXPECT_EQ(Lint.Out, "0 errors, 0 warnings\n");

  const TRun Check = Run({"check", Inside("install.ini")});
  EXPECT_EQ(Check.ExitCode, 0) << Check.Err;
  EXPECT_EQ(Check.Out.rfind("Description: '" + Inside("install.ini") + "'\n", 0), 0u) << Check.Out;

  const TRun Unpack = Run({"unpack", Inside("install.ini"), Inside("install.txt")});
  const TRun Pack = Run({"pack", Inside("install.txt"), Inside("again.ini")});
  EXPECT_EQ(Unpack.ExitCode + Pack.ExitCode, 0) << Unpack.Err << Pack.Err;
  const std::string Folder = Work.File(GetParam().Folder);
  EXPECT_EQ(ReadBytes(Folder + "/again.ini"), ReadBytes(Folder + "/install.ini"));

  const TRun Autorun = Run({"autorun", "--label", "Café Ω", Typed});
  EXPECT_EQ(Autorun.ExitCode, 1) << "Ω is not Windows-1252: " << Autorun.Err;
  EXPECT_NE(Autorun.Err.find("cannot hold"), std::string::npos) << Autorun.Err;
  const TRun Written = Run({"autorun", "--label", "Café", Typed});
  EXPECT_EQ(Written.ExitCode, 0) << Written.Err;
  EXPECT_NE(ReadText(Folder + "/autorun.inf").find("label=Caf\xE9\r\n"), std::string::npos);

  const std::string Out = Typed + "-medium";
  const TRun Medium = Run({"medium", Typed, Out});
  EXPECT_EQ(Medium.ExitCode, 0) << Medium.Err;
  EXPECT_NE(Medium.Out.find("Medium: " + Out + " ("), std::string::npos) << Medium.Out;
  EXPECT_TRUE(fs::exists(Folder + "-medium/install.ini"));
  EXPECT_TRUE(fs::exists(Folder + (RunsUnderWine() ? "-medium/launcher.exe" : "-medium/launcher")));
}

INSTANTIATE_TEST_SUITE_P(Forms, WindowsPathTest, ::testing::ValuesIn(Forms),
                         [](const ::testing::TestParamInfo<TPathForm>& Info) {
                           std::string Name;
                           for (const char* Character = Info.param.Name; *Character; ++Character)
                             Name += std::isalnum(static_cast<unsigned char>(*Character))
                                         ? *Character
                                         : '_';
                           return Name;
                         });

// menutool.exe in a folder named in several scripts finds launcher.exe beside it.
TEST(WindowsToolFolderTest, FindsTheLauncherBesideItInAFolderOfAnyName) {
  if (!RunsUnderWine()) GTEST_SKIP() << "the Linux menutool's launchers are MediumTest's";
  TTempFolder Work;
  const fs::path Tools = Work.File("Wërkzeug Ω");
  const fs::path Built = fs::path(MenuToolProgram()).parent_path();
  fs::create_directory(Tools);
  fs::copy_file(MenuToolProgram(), Tools / "menutool.exe");
  fs::copy_file(Built / "launcher.exe", Tools / "launcher.exe");
  fs::copy(DEMO_FOLDER, Work / "menu", fs::copy_options::recursive);
  ASSERT_EQ(RunMenuTool({"unpack", Work / "menu/install.ini", Work / "menu/install.txt"}).ExitCode,
            0);

  const TRun Run = RunMenuToolCopy(Tools / "menutool.exe", {"medium", Work / "menu", Work / "out"});
  EXPECT_EQ(Run.ExitCode, 0) << Run.Err;
  EXPECT_NE(Run.Out.find("Wërkzeug Ω\\launcher.exe"), std::string::npos) << Run.Out;
  EXPECT_EQ(ReadText(Work / "out/launcher.exe"), ReadText(Tools / "launcher.exe"));
}

}  // namespace
