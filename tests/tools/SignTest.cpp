// menutool sign as authors run it, with a throwaway certificate authority and
// certificates made here by openssl: programs signed and verified by osslsigncode, and
// every refusal a clear message with the program as it was. Under Wine, whose
// mssign32.dll has no SignerSignEx2, menutool.exe must refuse every one.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "MenuToolRun.h"
#include "PeWriters.h"
#include "TestCertificates.h"
#include "TestFiles.h"
#include "UPeFile.h"

namespace {

namespace fs = std::filesystem;

// Under Wine, menutool.exe gives this message for every signing that gets as far as looking for
// the system's signing function.
const char* const NoSignerSignEx2 = "no SignerSignEx2 in mssign32.dll";

std::string Program(bool Is64) {
  return MakePeProgram({.Is64 = Is64});
}

// The mode owner_all | group_read | others_read is set here so that, after signing, the tests can
// show the program kept it.
void WriteProgram(const std::string& Path, const std::string& Bytes) {
  WriteBytes(Path, std::vector<uint8_t>(Bytes.begin(), Bytes.end()));
  fs::permissions(Path, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
}

class SignCommandTest : public ::testing::Test {
 protected:
  // The certificates are made once for the whole suite, shared by every test, and deleted after
  // the last one.
  static void SetUpTestSuite() { Certificates = new TCertificates; }
  static void TearDownTestSuite() { delete Certificates; }
  void SetUp() override {
    // If openssl could not make the certificates, every test stops here.
    ASSERT_TRUE(Certificates->Made) << "openssl could not make the test certificates";
    // The password's file that osslsigncode reads goes here, and must go again. Wine
    // keeps files of its own there: the check is the Linux tool's.
    if (!RunsUnderWine()) setenv("TMPDIR", Private.Path().c_str(), 1);
  }
  void TearDown() override {
    // Both variables are cleared so that one test's password or TMPDIR does not reach the next.
    // Under Wine, TMPDIR was never pointed at Private.
    unsetenv("TMPDIR");
    unsetenv("MENUTOOL_SIGN_PASSWORD");
    EXPECT_TRUE(fs::is_empty(Private.Path())) << "the password's file was left behind";
  }
  // The sorted names in Work show whether any file was left beside the programs.
  std::vector<std::string> Listing() const {
    std::vector<std::string> Names;
    for (const auto& Entry : fs::directory_iterator(Work.Path()))
      Names.push_back(Entry.path().filename().string());
    std::sort(Names.begin(), Names.end());
    return Names;
  }

  static TCertificates* Certificates;
  TTempFolder Work, Private;
};
TCertificates* SignCommandTest::Certificates = nullptr;

TEST_F(SignCommandTest, SignsPe32AndPe32PlusProgramsThatThenVerify) {
  WriteProgram(Work / "setup32.exe", Program(false));
  WriteProgram(Work / "setup64.exe", Program(true));
  // Both programs are signed in one run, with the password read from a file.
  const TRun Run =
      RunMenuTool({"sign", "--password-file", Certificates->File("password"),
                   Certificates->File("codesign.pfx"), Work / "setup32.exe", Work / "setup64.exe"});
  if (RunsUnderWine()) {
    EXPECT_EQ(Run.ExitCode, 1);
    EXPECT_NE(Run.Err.find(NoSignerSignEx2), std::string::npos) << Run.Err;
    // Under Wine the run fails, and both programs must stay byte for byte as they were written.
    EXPECT_EQ(ReadText(Work / "setup32.exe"), Program(false)) << "left as it was";
    EXPECT_EQ(ReadText(Work / "setup64.exe"), Program(true)) << "left as it was";
    return;
  }
  ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
  for (const char* Name : {"setup32.exe", "setup64.exe"}) {
    SCOPED_TRACE(Name);
    EXPECT_TRUE(Certificates->Verifies(Work / Name));
    EXPECT_EQ(ReadPeFile(Work / Name).Signing, TPeSigning::Signed);
    // Masking with perms::all drops the bits outside the permission bits; signing must keep the
    // mode that WriteProgram set.
    EXPECT_EQ(fs::status(Work / Name).permissions() & fs::perms::all,
              fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
  }
  // No temporary file is left beside the signed programs.
  EXPECT_EQ(Listing(), (std::vector<std::string>{"setup32.exe", "setup64.exe"}));
}

TEST_F(SignCommandTest, TakesThePasswordFromTheEnvironment) {
  WriteProgram(Work / "setup.exe", Program(false));
  // The password comes from MENUTOOL_SIGN_PASSWORD instead of --password-file; TearDown clears it
  // again.
  setenv("MENUTOOL_SIGN_PASSWORD", TCertificates::Password, 1);
  const TRun Run = RunMenuTool({"sign", Certificates->File("codesign.pfx"), Work / "setup.exe"});
  if (RunsUnderWine()) {
    EXPECT_NE(Run.Err.find(NoSignerSignEx2), std::string::npos) << Run.Err;
    return;
  }
  EXPECT_EQ(Run.ExitCode, 0) << Run.Err;
  EXPECT_TRUE(Certificates->Verifies(Work / "setup.exe"));
}

// Certificates that Windows and older tools export are encrypted with RC2 and 3DES.
TEST_F(SignCommandTest, TakesACertificateEncryptedTheOlderWay) {
  WriteProgram(Work / "setup.exe", Program(true));
  const TRun Run = RunMenuTool({"sign", "--password-file", Certificates->File("password"),
                                Certificates->File("legacy.pfx"), Work / "setup.exe"});
  if (RunsUnderWine()) {
    EXPECT_NE(Run.Err.find(NoSignerSignEx2), std::string::npos) << Run.Err;
    return;
  }
  EXPECT_EQ(Run.ExitCode, 0) << Run.Err;
  EXPECT_TRUE(Certificates->Verifies(Work / "setup.exe"));
}

// Each refusal says why and leaves the program byte for byte as it was, with nothing
// beside it.
TEST_F(SignCommandTest, RefusesWithAClearMessageAndLeavesTheProgram) {
  struct TCase {
    const char* Name;
    std::string Certificate, PasswordFile, Timestamp, Contents;
    const char* Said;
    bool CheckedFirst;  // before the system's signing function is looked for
  } Cases[] = {
      {"wrong password", "codesign.pfx", "wrong", "", Program(false), "the password is wrong",
       false},
      {"expired certificate", "expired.pfx", "password", "", Program(true), "expired", false},
      {"not for code signing", "server.pfx", "password", "", Program(false),
       "not a code-signing certificate", false},
      {"not a certificate", "codesign.ext", "password", "", Program(false), "not a PKCS #12",
       false},
      {"no certificate", "missing.pfx", "password", "", Program(false), "is not a file", false},
      {"no password", "codesign.pfx", "", "", Program(false), "--password-file FILE", false},
      {"an option for a time-stamp server", "codesign.pfx", "password", "-verbose", Program(false),
       "not an http:// or https:// address", false},
      {"not a PE program", "codesign.pfx", "password", "", "MZ but no more\n",
       "is not a Windows program", true},
      {"a text file", "codesign.pfx", "password", "", "echo setup\n", "is not a Windows program",
       true},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    WriteProgram(Work / "setup.exe", Case.Contents);
    std::vector<std::string> Arguments = {"sign"};
    // An empty PasswordFile leaves out the option altogether, which gives the "no password" case.
    if (!Case.PasswordFile.empty())
      Arguments.insert(Arguments.end(), {"--password-file", Certificates->File(Case.PasswordFile)});
    if (!Case.Timestamp.empty()) Arguments.insert(Arguments.end(), {"--timestamp", Case.Timestamp});
    Arguments.insert(Arguments.end(), {Certificates->File(Case.Certificate), Work / "setup.exe"});
    const TRun Run = RunMenuTool(Arguments);
    EXPECT_EQ(Run.ExitCode, 1);
    // Under Wine, only the two non-program cases are refused before the signing function is looked
    // for; every other case fails on the missing function first, so that message is expected
    // instead.
    const char* Said = RunsUnderWine() && !Case.CheckedFirst ? NoSignerSignEx2 : Case.Said;
    EXPECT_NE(Run.Err.find(Said), std::string::npos) << Run.Err;
    // A refusal must leave the program byte for byte as it was, with no other file beside it.
    EXPECT_EQ(ReadText(Work / "setup.exe"), Case.Contents);
    EXPECT_EQ(Listing(), std::vector<std::string>{"setup.exe"});
  }
}

// a.exe is a sound program and b.exe is not, so the whole run is refused, and a.exe must stay
// unsigned and unchanged.
TEST_F(SignCommandTest, ChecksEveryProgramBeforeSigningAny) {
  WriteProgram(Work / "a.exe", Program(false));
  WriteProgram(Work / "b.exe", "not a program\n");
  const TRun Run =
      RunMenuTool({"sign", "--password-file", Certificates->File("password"),
                   Certificates->File("codesign.pfx"), Work / "a.exe", Work / "b.exe"});
  EXPECT_EQ(Run.ExitCode, 1);
  EXPECT_NE(Run.Err.find("nothing was signed"), std::string::npos) << Run.Err;
  EXPECT_EQ(ReadText(Work / "a.exe"), Program(false));
}

}  // namespace
