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
  static void SetUpTestSuite() { SystemTestDesktop(); }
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
    auto Lines = WaitForFile(Report);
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
  EXPECT_TRUE(WaitForFile(Report));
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
    auto Lines = WaitForFile(Report);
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

// A file that is no program of this system goes to the application that the desktop
// associates with its type, as the Windows shell opens it, with its path as the one
// argument.
TEST_F(StartProgramTest, OpensAnyOtherFileWithItsAssociatedProgram) {
  const std::string WindowsProgram("MZ\x90\0\3\0\0\0\4\0", 10);
  WriteFile(Folder / "SETUP.EXE", WindowsProgram, 0755);
  WriteFile(Folder / "Other.Exe", WindowsProgram, 0644);
  WriteFile(Folder / "manual.pdf", "%PDF-1.4\n", 0644);
  WriteFile(Folder / "packed.pdf", "%PDF-1.4\n", 0755);
  WriteFile(Folder / "setup.sh", HelperScript(), 0644);
  WriteFile(Folder / "plain text", std::string("'") + REPORT_HELPER + "'\n", 0755);
  const struct {
    const char* Name;
    std::string File;
    const char* Application;
  } Cases[] = {
      {"Windows program named in capitals", Folder / "SETUP.EXE", "wine"},
      {"Windows program without execute permission", Folder / "Other.Exe", "wine"},
      {"document", Folder / "manual.pdf", "viewer"},
      {"document with execute permission", Folder / "packed.pdf", "viewer"},
      {"#! script without execute permission", Folder / "setup.sh", "viewer"},
      {"executable text without #!", Folder / "plain text", "viewer"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    std::filesystem::remove(Report);
    EXPECT_GT(StartProgram(Case.File, scShow), 32);
    auto Lines = WaitForFile(Report);
    ASSERT_TRUE(Lines);
    EXPECT_EQ(std::vector<std::string>(Lines->begin() + 1, Lines->end()),
              (std::vector<std::string>{Case.Application, Case.File}));
  }
}

TEST_F(StartProgramTest, ReportsAProgramThatCannotBeStarted) {
  WriteFile(Folder / "lost interpreter", "#!/no/such/interpreter\n", 0755);
  WriteFile(Folder / "data.bin", std::string("\0\1\2\3\xff", 5), 0755);
  std::filesystem::copy_file(REPORT_HELPER, Folder / "helper");
  std::filesystem::permissions(Folder / "helper", std::filesystem::perms::owner_read);
  const TFailureCase Cases[] = {
      {"missing file", Folder / "absent", ShellFileNotFound},
      {"empty name", "", ShellFileNotFound},
      {"a folder", Folder / "current", ShellAccessDenied},
      {"missing #! interpreter", Folder / "lost interpreter", ShellFileNotFound},
      {"below a file", Folder / "data.bin/setup", ShellPathNotFound},
      {"no program and no association", Folder / "data.bin", ShellNoAssociation},
      {"a program without execute permission", Folder / "helper", ShellNoAssociation},
  };
  for (const TFailureCase& Case : Cases) {
    EXPECT_EQ(StartProgram(Case.Program, scShow), Case.Result) << Case.Name;
  }
  EXPECT_TRUE(HasNoChildren());
}

}  // namespace
