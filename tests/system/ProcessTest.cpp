#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "Process.h"
#include "ShellResult.h"
#include "SystemTestFiles.h"

namespace {

class StartProgramTest : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(Folder / "current");
    setenv("SYSTEM_TEST_REPORT", Report.c_str(), 1);
  }

  TTempFolder Folder;
  std::string Report = Folder / "report";
};

struct TStartCase {
  const char* Name;
  std::string Program;
};

TEST_F(StartProgramTest, RunsTheProgramWithoutArgumentsInTheCurrentDirectory) {
  WriteFile(Folder / "setup script.sh", HelperScript(), 0755);
  const TStartCase Cases[] = {
      {"executable", REPORT_HELPER},
      {"#! script with a blank in its name", Folder / "setup script.sh"},
  };
  TCurrentDirectory Current(Folder / "current");
  for (const TStartCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    std::filesystem::remove(Report);
    EXPECT_GT(StartProgram(Case.Program, scShow), 32);
    auto Lines = WaitForLines(Report);
    ASSERT_TRUE(Lines);
    EXPECT_EQ(*Lines, std::vector<std::string>{Folder / "current"});
    EXPECT_TRUE(HasNoChildren());
  }
}

// The program waits for a file that appears only after StartProgram has returned, so
// a start that waited for the program would never finish.
TEST_F(StartProgramTest, DoesNotWaitForTheProgram) {
  std::string Go = Folder / "go";
  std::string Waiting = "for i in $(seq 1000); do [ -e '" + Go + "' ] && break; sleep 0.01; done\n";
  WriteFile(Folder / "waiting.sh", HelperScript(Waiting), 0755);
  EXPECT_GT(StartProgram(Folder / "waiting.sh", scShowMaximized), 32);
  WriteFile(Go, "");
  EXPECT_TRUE(WaitForLines(Report));
}

struct TFailureCase {
  const char* Name;
  std::string Program;
  int32_t Result;
};

TEST_F(StartProgramTest, ReportsAProgramThatCannotBeStarted) {
  WriteFile(Folder / "not executable", HelperScript(), 0644);
  WriteFile(Folder / "plain text", std::string("'") + REPORT_HELPER + "'\n", 0755);
  WriteFile(Folder / "lost interpreter", "#!/no/such/interpreter\n", 0755);
  const TFailureCase Cases[] = {
      {"missing file", Folder / "absent", ShellFileNotFound},
      {"empty name", "", ShellFileNotFound},
      {"no execute permission", Folder / "not executable", ShellAccessDenied},
      {"a folder", Folder / "current", ShellAccessDenied},
      {"text without #!", Folder / "plain text", ShellBadFormat},
      {"missing #! interpreter", Folder / "lost interpreter", ShellFileNotFound},
      {"below a file", Folder / "plain text/setup", ShellPathNotFound},
  };
  for (const TFailureCase& Case : Cases) {
    EXPECT_EQ(StartProgram(Case.Program, scShow), Case.Result) << Case.Name;
  }
  EXPECT_TRUE(HasNoChildren());
}

}  // namespace
