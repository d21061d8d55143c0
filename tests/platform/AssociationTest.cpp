/*
 * Tests finding the desktop program for a document and starting it. The suite sets up the test
 * desktop once. Each test gets its own temporary folder, and SetUp points SYSTEM_TEST_REPORT at a
 * "report" file there, which a started program writes and WaitForFile reads back. Results above 32
 * count as success and 32 or below as failure.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "Association.h"
#include "ShellResult.h"
#include "SystemTestFiles.h"

namespace {

class AssociationTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { SystemTestDesktop(); }
  void SetUp() override { setenv("SYSTEM_TEST_REPORT", Report.c_str(), 1); }

  TTempFolder Folder;
  // Folder is declared first, so it already exists when Report is built from it.
  std::string Report = Folder / "report";
};

TEST_F(AssociationTest, OpensADocumentWithBlanksAsOneArgument) {
  std::filesystem::create_directory(Folder / "my documents");
  std::string Document = Folder / "my documents/read me.txt";
  WriteFile(Document, "Read me first.\n");
  std::string Program;
  ASSERT_GT(QueryDesktopAssociation(Document, Program), 32);
  EXPECT_EQ(Program, "launcher-test-viewer.desktop");
  EXPECT_GT(StartAssociatedProgram(Program, Document, scShowMaximized), 32);
  auto Lines = WaitForFile(Report);
  ASSERT_TRUE(Lines);
  ASSERT_EQ(Lines->size(), 3u);
  EXPECT_EQ((*Lines)[1], "viewer");
  // The path with blanks arrives whole as the report's third line.
  EXPECT_EQ((*Lines)[2], Document);
  EXPECT_TRUE(HasNoChildren());
}

TEST_F(AssociationTest, FindsNoProgramForATypeWithoutOne) {
  std::string Document = Folder / "data.bin";
  WriteFile(Document, std::string("\0\1\2\3\xff", 5));
  // Preset so that the test shows a failed query empties it.
  std::string Program = "stale";
  EXPECT_EQ(QueryDesktopAssociation(Document, Program), ShellNoAssociation);
  EXPECT_EQ(Program, "");
}

TEST_F(AssociationTest, FindsNoProgramForAMissingDocument) {
  std::string Program;
  EXPECT_EQ(QueryDesktopAssociation(Folder / "absent.txt", Program), ShellFileNotFound);
  EXPECT_EQ(QueryDesktopAssociation("", Program), ShellFileNotFound);
}

TEST_F(AssociationTest, ReportsAProgramThatCannotBeStarted) {
  std::string Document = Folder / "setup.vanish";
  WriteFile(Document, "x");
  const std::string Vanishing = StandIn("vanishing");
  std::string Program;
  ASSERT_GT(QueryDesktopAssociation(Document, Program), 32);
  EXPECT_EQ(Program, "launcher-test-vanishing.desktop");
  // Removed after the query, so the association is still found but starting the program must fail.
  std::filesystem::remove(Vanishing);
  EXPECT_LE(StartAssociatedProgram(Program, Document, scShowMaximized), 32);
  EXPECT_LE(StartAssociatedProgram("launcher-test-absent.desktop", Document, scShow), 32);
  EXPECT_LE(StartAssociatedProgram("", Document, scShow), 32);
}

}  // namespace
