#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "Association.h"
#include "ShellResult.h"
#include "SystemTestFiles.h"

namespace {

std::string DesktopEntry(const std::string& Program, const std::string& MimeType) {
  return "[Desktop Entry]\nType=Application\nName=Test viewer\nExec=\"" + Program +
         "\" %f\nMimeType=" + MimeType + ";\n";
}

// The desktop's settings are made here and set before GIO is first used, so the
// machine's own applications and defaults are never seen or touched: text is opened
// by the report helper, and a program that vanishes opens ".vanish" documents. GIO
// reads the settings' places once, so they are made once and kept to the end.
class AssociationTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (Settings) return;
    Settings = std::make_unique<TTempFolder>();
    std::string Data = *Settings / "data";
    std::filesystem::create_directories(Data + "/applications");
    std::filesystem::create_directories(Data + "/mime");
    std::filesystem::create_directories(*Settings / "config");
    std::filesystem::create_directories(*Settings / "system");
    WriteFile(Data + "/mime/globs2", "50:application/x-launcher-test-vanishing:*.vanish\n");
    WriteFile(Data + "/applications/launcher-test-viewer.desktop",
              DesktopEntry(REPORT_HELPER, "text/plain"));
    WriteFile(Data + "/applications/launcher-test-vanishing.desktop",
              DesktopEntry(*Settings / "vanishing", "application/x-launcher-test-vanishing"));
    WriteFile(*Settings / "config/mimeapps.list",
              "[Default Applications]\n"
              "text/plain=launcher-test-viewer.desktop\n"
              "application/x-launcher-test-vanishing=launcher-test-vanishing.desktop\n");
    setenv("XDG_DATA_HOME", Data.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (*Settings / "config").c_str(), 1);
    setenv("XDG_DATA_DIRS", (*Settings / "system").c_str(), 1);
    setenv("XDG_CONFIG_DIRS", (*Settings / "system").c_str(), 1);
    unsetenv("XDG_CURRENT_DESKTOP");
    // GIO tells the session bus of each start; a bus that is not there keeps it from
    // reaching the developer's session or starting a bus of its own.
    std::string NoBus = "unix:path=" + *Settings / "no-bus";
    setenv("DBUS_SESSION_BUS_ADDRESS", NoBus.c_str(), 1);
  }

  void SetUp() override { setenv("SYSTEM_TEST_REPORT", Report.c_str(), 1); }

  static std::unique_ptr<TTempFolder> Settings;
  TTempFolder Folder;
  std::string Report = Folder / "report";
};

std::unique_ptr<TTempFolder> AssociationTest::Settings;

TEST_F(AssociationTest, OpensADocumentWithBlanksAsOneArgument) {
  std::filesystem::create_directory(Folder / "my documents");
  std::string Document = Folder / "my documents/read me.txt";
  WriteFile(Document, "Read me first.\n");
  std::string Program;
  ASSERT_GT(FindAssociatedProgram(Document, Program), 32);
  EXPECT_EQ(Program, "launcher-test-viewer.desktop");
  EXPECT_GT(StartAssociatedProgram(Program, Document, scShowMaximized), 32);
  auto Lines = WaitForLines(Report);
  ASSERT_TRUE(Lines);
  ASSERT_EQ(Lines->size(), 2u);
  EXPECT_EQ((*Lines)[1], Document);
  EXPECT_TRUE(HasNoChildren());
}

TEST_F(AssociationTest, FindsNoProgramForATypeWithoutOne) {
  std::string Document = Folder / "data.bin";
  WriteFile(Document, std::string("\0\1\2\3\xff", 5));
  std::string Program = "stale";
  EXPECT_EQ(FindAssociatedProgram(Document, Program), ShellNoAssociation);
  EXPECT_EQ(Program, "");
}

TEST_F(AssociationTest, FindsNoProgramForAMissingDocument) {
  std::string Program;
  EXPECT_EQ(FindAssociatedProgram(Folder / "absent.txt", Program), ShellFileNotFound);
  EXPECT_EQ(FindAssociatedProgram("", Program), ShellFileNotFound);
}

TEST_F(AssociationTest, ReportsAProgramThatCannotBeStarted) {
  std::string Document = Folder / "setup.vanish";
  WriteFile(Document, "x");
  WriteFile(*Settings / "vanishing", HelperScript(), 0755);
  std::string Program;
  ASSERT_GT(FindAssociatedProgram(Document, Program), 32);
  EXPECT_EQ(Program, "launcher-test-vanishing.desktop");
  std::filesystem::remove(*Settings / "vanishing");
  EXPECT_LE(StartAssociatedProgram(Program, Document, scShowMaximized), 32);
  EXPECT_LE(StartAssociatedProgram("launcher-test-absent.desktop", Document, scShow), 32);
  EXPECT_LE(StartAssociatedProgram("", Document, scShow), 32);
}

}  // namespace
