#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <stddef.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Makes close_range fail as on kernels before 5.11, for this process and its children.
bool RefuseCloseRange() {
  sock_filter Rules[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_close_range, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSYS),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  sock_fprog Program = {static_cast<unsigned short>(std::size(Rules)), Rules};
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &Program) == 0;
}

enum TStartOutcome { soStarted = 0, soNotStarted = 1, soNoFilter = 2 };

// In a child of the test, so that the filter and the open files stay there: holds
// descriptors that are not closed on exec, one of them far up, and starts Program.
TStartOutcome StartHoldingDescriptors(const std::string& Program, bool WithoutCloseRange) {
  pid_t Child = fork();
  if (Child == 0) {
    if (WithoutCloseRange && !RefuseCloseRange()) _exit(soNoFilter);
    int Held = open("/dev/null", O_RDONLY);
    dup2(Held, 1000);
    _exit(StartProgram(Program, scShow) > 32 ? soStarted : soNotStarted);
  }
  int Status = 0;
  waitpid(Child, &Status, 0);
  return WIFEXITED(Status) ? static_cast<TStartOutcome>(WEXITSTATUS(Status)) : soNotStarted;
}

// The launcher holds its X connection and files; the programs it starts hold none of
// them, whether the kernel closes them in one call or they are closed one by one.
TEST_F(StartProgramTest, StartedProgramHoldsOnlyTheStandardDescriptors) {
  setenv("SYSTEM_TEST_DESCRIPTORS", "1", 1);
  for (bool WithoutCloseRange : {false, true}) {
    SCOPED_TRACE(WithoutCloseRange ? "descriptors closed one by one" : "close_range");
    std::filesystem::remove(Report);
    TStartOutcome Outcome = StartHoldingDescriptors(REPORT_HELPER, WithoutCloseRange);
    if (Outcome == soNoFilter) {
      ADD_FAILURE() << "no seccomp filter could be installed to refuse close_range";
      continue;
    }
    ASSERT_EQ(Outcome, soStarted);
    auto Lines = WaitForLines(Report);
    ASSERT_TRUE(Lines);
    for (const std::string& Descriptor : *Lines) {
      EXPECT_TRUE(Descriptor == "0" || Descriptor == "1" || Descriptor == "2") << Descriptor;
    }
  }
  unsetenv("SYSTEM_TEST_DESCRIPTORS");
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
