// The designer's list of recent folders: where it lives, what a damaged file gives,
// and that a write reads back.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "URecentFolders.h"

namespace {

using TFolders = std::vector<std::string>;

// Sets an environment variable (or unsets it, for null) for the life of the object.
class TEnvironment {
 public:
  TEnvironment(const char* Name, const char* Value) : Name(Name) {
    if (const char* Old = getenv(Name)) Kept = Old, HadOne = true;
    Value ? setenv(Name, Value, 1) : unsetenv(Name);
  }
  ~TEnvironment() { HadOne ? setenv(Name, Kept.c_str(), 1) : unsetenv(Name); }

 private:
  const char* Name;
  std::string Kept;
  bool HadOne = false;
};

TEST(RecentFoldersTest, LivesInTheAuthorsSettings) {
  struct TCase {
    const char* Config;
    const char* Home;
    std::string File;
  } const Cases[] = {
      {"/cfg", "/home/a", "/cfg/install-launcher/recent-folders"},
      {"relative", "/home/a", "/home/a/.config/install-launcher/recent-folders"},
      {nullptr, "/home/a", "/home/a/.config/install-launcher/recent-folders"},
      {nullptr, nullptr, ""},
  };
  for (const TCase& Case : Cases) {
    TEnvironment Config("XDG_CONFIG_HOME", Case.Config);
    TEnvironment Home("HOME", Case.Home);
    EXPECT_EQ(RecentFoldersFile(), Case.File) << (Case.Config ? Case.Config : "(none)");
  }
}

// A file that is not our list gives an empty one, whatever is wrong with it.
TEST(RecentFoldersTest, AMissingOrDamagedFileIsAnEmptyList) {
  TTempFolder Settings;
  const std::string File = Settings / "recent-folders";
  EXPECT_TRUE(ReadRecentFolders(File).empty());
  struct TCase {
    const char* What;
    std::string Text;
  } const Cases[] = {
      {"a path not from the root", "/menu\nmenu\n"},
      {"a NUL byte", std::string("/menu\0/other\n", 13)},
      {"far too large", std::string(100 * 1024, '/')},
  };
  for (const TCase& Case : Cases) {
    WriteText(File, Case.Text);
    EXPECT_TRUE(ReadRecentFolders(File).empty()) << Case.What;
  }
  std::filesystem::create_directory(Settings / "a folder");
  EXPECT_TRUE(ReadRecentFolders(Settings / "a folder").empty());
}

TEST(RecentFoldersTest, TheNewestComesFirstOnceAndTheOldestGo) {
  TFolders Folders;
  for (int Index = 1; Index <= 9; ++Index)
    Folders = WithRecentFolder(Folders, "/m" + std::to_string(Index));
  EXPECT_EQ(Folders.size(), MaxRecentFolders);
  EXPECT_EQ(Folders.front(), "/m9");
  EXPECT_EQ(Folders.back(), "/m2");
  Folders = WithRecentFolder(Folders, "/m5");
  EXPECT_EQ(Folders, (TFolders{"/m5", "/m9", "/m8", "/m7", "/m6", "/m4", "/m3", "/m2"}));
  EXPECT_EQ(WithRecentFolder({"/a"}, "/two\nlines"), TFolders{"/a"});
  EXPECT_EQ(WithRecentFolder({"/a"}, "relative"), TFolders{"/a"});
}

// Written where its folders do not exist yet, for its owner only; read back the same,
// names with spaces and non-ASCII letters too.
TEST(RecentFoldersTest, WrittenListsReadBack) {
  TTempFolder Settings;
  const std::string File = Settings / "config/install-launcher/recent-folders";
  const TFolders Folders = {"/media/Menü eins", "/srv/menu"};
  std::string Problem;
  ASSERT_TRUE(WriteRecentFolders(File, Folders, Problem)) << Problem;
  EXPECT_EQ(ReadRecentFolders(File), Folders);
  struct stat Status;
  ASSERT_EQ(stat(File.c_str(), &Status), 0);
  EXPECT_EQ(Status.st_mode & 0777, 0600u);
  ASSERT_TRUE(WriteRecentFolders(File, {"/srv/menu"}, Problem)) << Problem;
  EXPECT_EQ(ReadRecentFolders(File), TFolders{"/srv/menu"});
  EXPECT_EQ(
      std::distance(std::filesystem::directory_iterator(std::filesystem::path(File).parent_path()),
                    std::filesystem::directory_iterator()),
      1)
      << "nothing left beside it";
}

}  // namespace
