// The autorun files as written, the refusals, and files that are not menutool's own,
// through the command line: the same cases run the Windows menutool.exe under Wine.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "MenuToolRun.h"
#include "TestFiles.h"
#include "UAutorun.h"

namespace {

const std::string LinuxScript =
    "#!/bin/sh\n"
    "# Written by menutool autorun. Run it again to change this file.\n"
    "# Starts the menu from the root of this medium, wherever it is started from.\n"
    "cd -- \"$(dirname -- \"$0\")\" || exit 1\n"
    "exec ./launcher\n";

const std::string WindowsHead =
    "; Written by menutool autorun. Run it again to change this file.\r\n"
    "[autorun]\r\n"
    "open=launcher.exe\r\n";
// The drive's context menu in Explorer starts the menu, also where autorun is off.
const std::string ContextMenuVerb =
    "shell=menu\r\n"
    "shell\\menu=Open the installation &menu\r\n"
    "shell\\menu\\command=launcher.exe\r\n";

// menutool autorun with Options on Folder; Problem gets what it said on failure.
bool WriteThrough(const std::string& Folder, const TAutorunOptions& Options, std::string& Problem) {
  std::vector<std::string> Arguments = {"autorun", "--label", Options.Label};
  if (!Options.Icon.empty()) Arguments.insert(Arguments.end(), {"--icon", Options.Icon});
  if (Options.Force) Arguments.push_back("--force");
  Arguments.push_back(Folder);
  const TRun Run = RunMenuTool(Arguments);
  Problem = Run.Err;
  return Run.ExitCode == 0;
}

class AutorunTest : public ::testing::Test {
 protected:
  void SetUp() override { WriteBytes(Medium / "menu.ico", {0, 0, 1, 0}); }

  bool Write(const TAutorunOptions& Options) {
    return WriteThrough(Medium.Path().string(), Options, Problem);
  }
  std::string Inf() const { return ReadText(Medium / "autorun.inf"); }
  std::string Script() const { return ReadText(Medium / "autorun"); }
  mode_t ModeOf(const std::string& Name) const {
    struct stat Status {};
    stat((Medium / Name).c_str(), &Status);
    return Status.st_mode & 07777;
  }

  TTempFolder Medium;
  std::string Problem;
};

TEST_F(AutorunTest, WritesBothFilesByteForByte) {
  // The label as a UTF-8 command line gives it, stored in Windows-1252.
  ASSERT_TRUE(Write({"Caf\xC3\xA9 \xE2\x82\xAC 1", "/MENU.ICO", false})) << Problem;
  EXPECT_EQ(Inf(), WindowsHead +
                       "icon=MENU.ICO\r\n"
                       "label=Caf\xE9 \x80 1\r\n"
                       "action=Open the installation menu\r\n" +
                       ContextMenuVerb);
  EXPECT_EQ(Script(), LinuxScript);
  if (RunsUnderWine()) return;  // Windows keeps no execute bit
  EXPECT_EQ(ModeOf("autorun.inf"), 0644u);
  EXPECT_EQ(ModeOf("autorun"), 0755u);
}

TEST_F(AutorunTest, WithoutOptionsTheLauncherIsTheIconAndNoLabelIsWritten) {
  ASSERT_TRUE(Write({})) << Problem;
  EXPECT_EQ(Inf(), WindowsHead +
                       "icon=launcher.exe\r\n"
                       "action=Open the installation menu\r\n" +
                       ContextMenuVerb);
}

TEST_F(AutorunTest, RewritesItsOwnFiles) {
  ASSERT_TRUE(Write({"First", "", false})) << Problem;
  ASSERT_TRUE(Write({"Second", "", false})) << Problem;
  EXPECT_NE(Inf().find("label=Second\r\n"), std::string::npos);
}

TEST_F(AutorunTest, RefusesWhatWouldBreakTheFile) {
  struct TCase {
    TAutorunOptions Options;
    std::string Fragment;
    bool LinuxOnly = false;  // a Windows command line is always Unicode
  };
  const TCase Cases[] = {
      {{"Two\nlines", "", false}, "line break"},
      {{"Two\rlines", "", false}, "line break"},
      {{"Tab\there", "", false}, "control character"},
      {{"\xE6\x97\xA5\xE6\x9C\xAC", "", false}, "Windows-1252"},
      {{"Caf\xE9", "", false}, "not UTF-8", true},
      {{"", "menu.ico,1", false}, "comma"},
      {{"", "menu\n.ico", false}, "line break"},
      {{"", "missing.ico", false}, "not a file on the medium"},
      {{"", "..\\menu.ico", false}, "'..'"},
      {{"", "/", false}, "must name a file"},
  };
  for (const TCase& Case : Cases) {
    if (Case.LinuxOnly && RunsUnderWine()) continue;
    SCOPED_TRACE(Case.Options.Label + "|" + Case.Options.Icon);
    Problem.clear();
    EXPECT_FALSE(Write(Case.Options));
    EXPECT_NE(Problem.find(Case.Fragment), std::string::npos) << Problem;
    EXPECT_FALSE(std::filesystem::exists(Medium / "autorun.inf"));
    EXPECT_FALSE(std::filesystem::exists(Medium / "autorun"));
  }
}

TEST_F(AutorunTest, KeepsFilesItDidNotWriteUnlessForced) {
  const std::string Foreign = "[autorun]\r\nopen=other.exe\r\n";
  for (const char* Name : {"autorun.inf", "autorun"}) {
    SCOPED_TRACE(Name);
    TTempFolder Fresh;
    WriteBytes(Fresh / Name, BytesOf(Foreign));
    EXPECT_FALSE(WriteThrough(Fresh.Path().string(), {}, Problem));
    EXPECT_NE(Problem.find("--force"), std::string::npos) << Problem;
    EXPECT_EQ(ReadText(Fresh / Name), Foreign);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Fresh.Path()),
                            std::filesystem::directory_iterator()),
              1);

    EXPECT_TRUE(WriteThrough(Fresh.Path().string(), {"", "", true}, Problem)) << Problem;
    EXPECT_NE(ReadText(Fresh / Name), Foreign);
  }
}

// Neither a pipe nor a link at either name is taken as menutool's own file, and a pipe
// is not waited on.
TEST_F(AutorunTest, KeepsPipesAndLinks) {
  ASSERT_EQ(mkfifo((Medium / "autorun.inf").c_str(), 0644), 0);
  EXPECT_FALSE(Write({}));
  EXPECT_NE(Problem.find("autorun.inf was not written by menutool"), std::string::npos);
  std::filesystem::remove(Medium / "autorun.inf");

  // Wine shows a Linux link as the file it leads to; Windows' own links cannot be made
  // here.
  if (RunsUnderWine()) return;
  ASSERT_TRUE(Write({})) << Problem;
  std::filesystem::rename(Medium / "autorun", Medium / "elsewhere");
  std::filesystem::create_symlink("elsewhere", Medium / "autorun");
  EXPECT_FALSE(Write({}));
  EXPECT_NE(Problem.find("autorun was not written by menutool"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_symlink(Medium / "autorun"));
}

// The script starts ./launcher in the medium's root, from any current folder and
// from a medium whose path holds blanks.
TEST(AutorunScriptTest, StartsTheLauncherFromTheMediumsRoot) {
  TTempFolder Parent;
  const std::string Root = Parent / "my medium";
  std::filesystem::create_directories(Root + "/sub");
  WriteBytes(Root + "/launcher", BytesOf("#!/bin/sh\npwd > started-in\n"));
  std::filesystem::permissions(Root + "/launcher", std::filesystem::perms::owner_all);
  std::string Problem;
  ASSERT_TRUE(WriteAutorunFiles(Root, {}, Problem)) << Problem;

  std::string Command = "cd '" + Root + "/sub' && ../autorun";
  ASSERT_EQ(std::system(Command.c_str()), 0);
  EXPECT_EQ(ReadText(Root + "/started-in"), Root + "\n");
}

TEST(AutorunCommandTest, ExitStatusAndMessage) {
  TTempFolder Medium;
  TRun Written = RunMenuTool({"autorun", "--label", "Setup", Medium.Path().string()});
  EXPECT_EQ(Written.ExitCode, 0) << Written.Err;
  EXPECT_NE(ReadText(Medium / "autorun.inf").find("label=Setup\r\n"), std::string::npos);

  TRun Refused = RunMenuTool({"autorun", "--icon", "none.ico", Medium.Path().string()});
  EXPECT_EQ(Refused.ExitCode, 1);
  EXPECT_EQ(Refused.Err.rfind("menutool: autorun: the icon none.ico is not a file", 0), 0u)
      << Refused.Err;

  EXPECT_EQ(RunMenuTool({"autorun", "--label"}).ExitCode, 2);
  EXPECT_EQ(RunMenuTool({"autorun", "--quiet", Medium.Path().string()}).ExitCode, 2);
}

}  // namespace
