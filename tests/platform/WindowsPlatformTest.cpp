// The system platform on Windows, run for real in the tests' private Wine prefix:
// the shell starts programs and documents, the drive comes from the program's own
// path, and the family of Windows from the version the system reports.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "Association.h"
#include "DrivePath.h"
#include "FileSystem.h"
#include "PlatformId.h"
#include "Process.h"
#include "ShellResult.h"
#include "TestFiles.h"
#include "TestRegistry.h"

namespace fs = std::filesystem;

namespace {

// Each test starts its own copy of the probe, named probe.exe, from a private folder
// on drive C: (the temporary folder), while the tests themselves run from Z:.
class WindowsPlatformTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(fs::path(Probe).parent_path());
    fs::copy_file(PLATFORM_PROBE, Probe);
    _putenv_s("SYSTEM_TEST_REPORT", Report.c_str());
  }

  // What the probe reports when the shell starts Program; empty when it never reports.
  std::vector<std::string> RunProbe(const std::string& Program) {
    fs::remove(Report);
    EXPECT_GT(StartProgram(Program, scShow), 32);
    return WaitForFile(Report).value_or(std::vector<std::string>{});
  }

  TTempFolder Folder;
  const std::string Probe = Folder / "set up\\probe.exe";
  const std::string Report = Folder / "report";
};

TEST_F(WindowsPlatformTest, ProgramRunsInTheCurrentDirectoryOnItsOwnDrive) {
  const std::string Current = fs::current_path().string();
  ASSERT_EQ(Current.substr(0, 2), "Z:") << "the tests are expected to run from Wine's Z:";
  const std::vector<std::string> Lines = RunProbe(Probe);
  ASSERT_EQ(Lines.size(), 3u) << "no report, or arguments where none were given";
  EXPECT_EQ(Lines[0], Current);
  // The drive of the program's own path, not of the current directory.
  EXPECT_EQ(Lines[1], "C:\\setup\\setup.exe");
}

TEST_F(WindowsPlatformTest, ProgramThatCannotStartIsReportedAsNotStarted) {
  for (const std::string& Program : {Folder / "missing.exe", Folder / "nowhere\\setup.exe"}) {
    SCOPED_TRACE(Program);
    EXPECT_LE(StartProgram(Program, scShow), 32);
  }
}

// A folder taken as the medium's root, as the preview takes it: Windows' file systems
// find the names without regard to case by themselves.
TEST(WindowsFolderPath, JoinsTheDescriptionsPathToTheFolder) {
  struct TCase {
    const char* Folder;
    const char* Path;
    const char* Joined;
  };
  const TCase Cases[] = {
      {"E:\\menu", "\\setup\\setup.exe", "E:\\menu\\setup\\setup.exe"},
      {"E:\\menu\\", "setup.exe", "E:\\menu\\setup.exe"},
      {"E:\\menu", "\\\\x/y.txt", "E:\\menu\\x/y.txt"},
      {"", "\\setup.exe", "setup.exe"},
  };
  for (const TCase& Case : Cases)
    EXPECT_EQ(JoinToFolder(Case.Folder, Case.Path), Case.Joined) << Case.Folder << " " << Case.Path;
  EXPECT_EQ(DescriptionFileIn("."), ".\\install.ini");
}

// The folder is read through the wide functions, its names given in UTF-8; the
// description of the first language that has one is found in any case.
TEST_F(WindowsPlatformTest, DescriptionOfTheUsersLanguageIsFoundInTheFolder) {
  const std::string Root = Folder.Path().string();
  WriteText(Folder / "install.ini", "x");
  WriteText(Folder / "INSTALL.DE.INI", "x");
  std::ofstream(Folder.Path() / L"Men\u00fc.txt") << "x";
  std::vector<std::string> Names;
  std::string Problem;
  ASSERT_TRUE(ListFolder(Root, Names, Problem)) << Problem;
  EXPECT_NE(std::find(Names.begin(), Names.end(), "Men\xc3\xbc.txt"), Names.end());
  EXPECT_NE(std::find(Names.begin(), Names.end(), "INSTALL.DE.INI"), Names.end());
  EXPECT_EQ(DescriptionFileFor(Root, {"fr-fr", "de-at"}), JoinToFolder(Root, "INSTALL.DE.INI"));
  EXPECT_EQ(DescriptionFileFor(Root, {"ja-jp"}), JoinToFolder(Root, "install.ini"));
  EXPECT_EQ(DescriptionFileFor(Root, {}), JoinToFolder(Root, "install.ini"));
}

// What the preview says a run entry would do: run a program, open anything else.
TEST_F(WindowsPlatformTest, OnlyAnExistingFileThatIsNoProgramOpensWithItsAssociation) {
  for (const char* Name : {"readme.txt", "setup.EXE", "go.bat", "noextension"})
    WriteText(Folder / Name, "x");
  struct TCase {
    std::string FileName;
    bool Opens;
  };
  const TCase Cases[] = {
      {Folder / "readme.txt", true},   {Folder / "noextension", true},
      {Folder / "setup.EXE", false},   {Folder / "go.bat", false},
      {Folder / "missing.txt", false}, {Folder.Path().string(), false},
  };
  for (const TCase& Case : Cases)
    EXPECT_EQ(OpensWithAssociatedProgram(Case.FileName), Case.Opens) << Case.FileName;
}

// Wine reports the Windows version it is told to, for one program by its name.
TEST_F(WindowsPlatformTest, FamilyOfWindowsIsReadFromTheSystem) {
  const struct {
    const char* Version;
    const char* PlatformId;
  } Cases[] = {{"win95", "1"}, {"win98", "1"}, {"winme", "1"}, {"winxp", "2"}, {"win10", "2"}};
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Version);
    TRegistryValue Version("HKEY_CURRENT_USER\\Software\\Wine\\AppDefaults\\probe.exe", "Version",
                           Case.Version);
    const std::vector<std::string> Lines = RunProbe(Probe);
    ASSERT_EQ(Lines.size(), 3u);
    EXPECT_EQ(Lines[2], Case.PlatformId);
  }
}

class WindowsAssociationTest : public WindowsPlatformTest {
 protected:
  // Documents ending in .menutest open with the probe, the document as its argument.
  TRegistryValue Type{"HKEY_CLASSES_ROOT\\.menutest", "", "menutest.document"};
  TRegistryValue Command{"HKEY_CLASSES_ROOT\\menutest.document\\shell\\open\\command", "",
                         "\"" + Probe + "\" \"%1\""};
  const std::string Document = Folder / "docs\\read me.menutest";
};

TEST_F(WindowsAssociationTest, DocumentPathWithBlanksArrivesAsOneArgument) {
  fs::create_directory(Folder / "docs");
  WriteBytes(Document, BytesOf("read me"));
  std::string Program;
  ASSERT_GT(QueryDesktopAssociation(Document, Program), 32);
  EXPECT_TRUE(fs::equivalent(Program, Probe)) << Program;

  fs::remove(Report);
  EXPECT_GT(StartAssociatedProgram(Program, Document, scShowMaximized), 32);
  const std::vector<std::string> Lines = WaitForFile(Report).value_or(std::vector<std::string>{});
  ASSERT_EQ(Lines.size(), 4u);
  EXPECT_EQ(Lines[3], Document);
}

TEST_F(WindowsAssociationTest, NoAssociationAndMissingDocumentStayDistinct) {
  WriteBytes(Folder / "notes.unassociated", BytesOf("notes"));
  const struct {
    const char* Name;
    std::string Document;
    int32_t Result;
  } Cases[] = {
      {"no program for the type", Folder / "notes.unassociated", ShellNoAssociation},
      {"missing document", Folder / "docs\\missing.menutest", ShellFileNotFound},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    std::string Program;
    EXPECT_EQ(QueryDesktopAssociation(Case.Document, Program), Case.Result);
  }
}

}  // namespace
