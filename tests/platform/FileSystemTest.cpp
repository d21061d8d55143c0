// The file layer by UTF-8 names: path texts as each system writes them, and the
// operations whose edges the tool relies on. Runs on Linux and, in the Windows build,
// under Wine.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "FileSystem.h"
#include "TestFiles.h"
#include "UFileNames.h"

namespace {

#ifdef _WIN32
// Used to skip the cases whose backslash or drive syntax only means something on Windows.
const bool OnWindows = true;
#else
const bool OnWindows = false;
#endif

// The test helpers take names in the ANSI code page on Windows; these take UTF-8.
void WriteNamed(const std::string& Name, const std::string& Text) {
  // ASSERT_NE inside a void helper ends only this helper, not the test that called it.
  std::FILE* File = OpenFile(Name, "wb");
  ASSERT_NE(File, nullptr) << Name;
  std::fwrite(Text.data(), 1, Text.size(), File);
  std::fclose(File);
}

// Reads at most 64 bytes. A file that cannot be opened reads as "".
std::string ReadNamed(const std::string& Name) {
  std::FILE* File = OpenFile(Name, "rb");
  if (!File) return "";
  std::string Text(64, '\0');
  // Shrinks the buffer to the number of bytes actually read.
  Text.resize(std::fread(Text.data(), 1, Text.size(), File));
  std::fclose(File);
  return Text;
}

// A trailing separator leaves an empty name, and a doubled one is skipped. On Windows, a drive
// root keeps its backslash and a server share counts as a root.
TEST(FileSystemTest, PathTextsKeepRootsAndTakeEitherSeparatorOnWindows) {
  struct TCase {
    std::string Path, Parent, Name;
    bool WindowsOnly = false;
  };
  const TCase Cases[] = {
      {"/a/b", "/a", "b"},
      {"/a", "/", "a"},
      {"a", "", "a"},
      {"a/b/", "a/b", ""},
      {"/a//b", "/a", "b"},
      {"C:\\menu", "C:\\", "menu", true},
      {"D:\\menu\\install.txt", "D:\\menu", "install.txt", true},
      {"\\\\server\\share\\menu", "\\\\server\\share", "menu", true},
      {"menu/sub\\a", "menu/sub", "a", true},
  };
  for (const TCase& Case : Cases) {
    if (Case.WindowsOnly && !OnWindows) continue;
    SCOPED_TRACE(Case.Path);
    EXPECT_EQ(ParentOf(Case.Path), Case.Parent);
    EXPECT_EQ(FileNameOf(Case.Path), Case.Name);
  }
  EXPECT_EQ(JoinPath("a", "b"), std::string("a") + PathSeparator + "b");
  // No second separator is added when the first part already ends in one, and an empty first part
  // yields the second alone.
  EXPECT_EQ(JoinPath("a/", "b"), "a/b");
  EXPECT_EQ(JoinPath("", "b"), "b");
}

TEST(FileSystemTest, NamesInAnyScriptAreMadeListedCopiedAndRemoved) {
  TTempFolder Work;
  const std::string Folder = JoinPath(Work.Path().string(), "Menü Ωμέγα 日本語");
  std::string Problem;
  ASSERT_TRUE(MakeFolder(Folder, Problem)) << Problem;
  // Making a folder that exists fails and fills in Problem.
  EXPECT_FALSE(MakeFolder(Folder, Problem)) << "it exists already";
  EXPECT_FALSE(Problem.empty());
  const std::string File = JoinPath(Folder, "Café.txt");
  ASSERT_TRUE(CreateNewFile(File, Problem)) << Problem;
  // CreateNewFile refuses a file that already exists.
  EXPECT_FALSE(CreateNewFile(File, Problem));
  WriteNamed(File, "contents");

  std::vector<std::string> Names;
  ASSERT_TRUE(ListFolder(Folder, Names, Problem)) << Problem;
  EXPECT_EQ(Names, std::vector<std::string>{"Café.txt"});
  EXPECT_EQ(KindOf(Folder), TPathKind::Folder);
  EXPECT_EQ(KindOf(File), TPathKind::File);
  EXPECT_EQ(KindOf(JoinPath(Folder, "missing")), TPathKind::Missing);

  const std::string Copy = JoinPath(Folder, "Копия.txt");
  ASSERT_TRUE(CopyFileTo(File, Copy, Problem)) << Problem;
  EXPECT_FALSE(CopyFileTo(File, Copy, Problem)) << "a copy never replaces a file";
  EXPECT_EQ(ReadNamed(Copy), "contents");
  // SameFile compares the files themselves, so a path through ".." still names the same file.
  EXPECT_TRUE(SameFile(File, JoinPath(JoinPath(Folder, ".."), "Menü Ωμέγα 日本語/Café.txt")));
  EXPECT_FALSE(SameFile(File, Copy));

  // The folder still holds both files, so this removal takes the folder and its contents together.
  RemoveTree(Folder);
  EXPECT_EQ(KindOf(Folder), TPathKind::Missing);
}

// A finished folder takes the place of an empty one, and a file that of a file, as a
// medium and a packed description do; a folder with something in it stays.
TEST(FileSystemTest, RenameOverReplacesAFileOrAnEmptyFolderOnly) {
  TTempFolder Work;
  std::string Problem;
  WriteText(Work / "new.ini", "new");
  WriteText(Work / "old.ini", "old");
  ASSERT_TRUE(RenameOver(Work / "new.ini", Work / "old.ini", Problem)) << Problem;
  EXPECT_EQ(ReadBytes(Work / "old.ini"), BytesOf("new"));
  EXPECT_EQ(KindOf(Work / "new.ini"), TPathKind::Missing);

  WriteText(Work / "built/install.ini", "built");
  ASSERT_TRUE(MakeFolder(Work / "out", Problem)) << Problem;
  ASSERT_TRUE(RenameOver(Work / "built", Work / "out", Problem)) << Problem;
  EXPECT_EQ(ReadBytes(Work / "out/install.ini"), BytesOf("built"));

  WriteText(Work / "again/install.ini", "again");
  // The target folder holds install.ini, so the rename is refused and the old contents stay.
  EXPECT_FALSE(RenameOver(Work / "again", Work / "out", Problem));
  EXPECT_FALSE(Problem.empty());
  EXPECT_EQ(ReadBytes(Work / "out/install.ini"), BytesOf("built"));
}

TEST(FileSystemTest, AbsoluteAndCanonicalPathsLeadToTheSameFolder) {
  TTempFolder Work;
  WriteText(Work / "menu/install.txt", "text");
  // The current directory is set so that the relative paths below resolve inside Work.
  const TCurrentDirectory InWork(Work.Path().string());
  std::string Canonical, Expected;
  // The result is compared with Work's canonical form, not its text, since making a path canonical
  // can change it.
  ASSERT_TRUE(CanonicalPath(Work.Path().string(), Expected));
  ASSERT_TRUE(CanonicalPath("menu/../menu", Canonical));
  EXPECT_EQ(Canonical, JoinPath(Expected, "menu"));
  // x does not exist, so this holds only when the path reaches menu without needing x on disk.
  EXPECT_TRUE(SameFile(AbsolutePath("menu/./x/.."), Canonical));
  // A missing path has no canonical form, so the call fails.
  EXPECT_FALSE(CanonicalPath("missing", Canonical));
}

}  // namespace
