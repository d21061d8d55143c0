// The version information of the Windows programs that the Windows build made, read
// back with the tool's own reader: complete in both, with room for an author's names
// in launcher.exe, which a stamp fills in place and a damaged resource refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "MenuToolRun.h"
#include "PeWriters.h"
#include "TestFiles.h"
#include "UPeFile.h"
#include "UVersionResource.h"

namespace {

namespace fs = std::filesystem;

const char* const WindowsBuild = LAUNCHER_WINDOWS_BUILD;

std::string Built(const std::string& Name) {
  return std::string(WindowsBuild) + "/" + Name;
}

// The Windows build is another build (scripts/build-windows.sh), made after this one
// in scripts/test.sh: its programs are checked once it has made them.
#define SKIP_UNLESS_BUILT(Path) \
  if (!fs::exists(Path)) GTEST_SKIP() << Path << " has not been built (scripts/build-windows.sh)"

TEST(VersionResourceTest, BothProgramsOfBothBuildsCarryCompleteVersionTexts) {
  SKIP_UNLESS_BUILT(Built("x86_64/launcher.exe"));
  for (const char* Program :
       {"x86_64/launcher.exe", "i686/launcher.exe", "x86_64/menutool.exe", "i686/menutool.exe"}) {
    SCOPED_TRACE(Program);
    EXPECT_TRUE(fs::exists(Built(Program))) << "the Windows build makes both programs";
    TVersionTexts Texts;
    std::string Problem;
    ASSERT_TRUE(ReadVersionTexts(Built(Program), Texts, Problem)) << Problem;
    for (const char* Key : {"CompanyName", "FileDescription", "FileVersion", "ProductName",
                            "ProductVersion", "OriginalFilename", "LegalCopyright", "InternalName"})
      EXPECT_FALSE(Texts[Key].Value.empty()) << Key;
    EXPECT_EQ(Texts["FileVersion"].Value, LAUNCHER_VERSION);
    EXPECT_EQ(Texts["ProductVersion"].Value, LAUNCHER_VERSION);
    EXPECT_EQ(Texts["OriginalFilename"].Value, fs::path(Program).filename().string());
    EXPECT_EQ(Texts["ProductName"].Value, "Install launcher");
  }
}

TEST(VersionResourceTest, StampsTheAuthorsNamesInPlace) {
  SKIP_UNLESS_BUILT(Built("x86_64/launcher.exe"));
  TTempFolder Work;
  const std::string Launcher = Work / "launcher.exe";
  fs::copy_file(Built("x86_64/launcher.exe"), Launcher);
  const std::string Before = ReadText(Launcher);
  const std::string Product = "Beispielprodukt f\xC3\xBCr alle \xF0\x9F\x93\x80";
  std::string Problem;
  ASSERT_TRUE(StampVersionTexts(
      Launcher, {{"ProductName", Product}, {"CompanyName", "Example Corp."}}, Problem))
      << Problem;
  TVersionTexts Texts;
  ASSERT_TRUE(ReadVersionTexts(Launcher, Texts, Problem)) << Problem;
  EXPECT_EQ(Texts["ProductName"].Value, Product);
  EXPECT_EQ(Texts["CompanyName"].Value, "Example Corp.");
  EXPECT_EQ(Texts["FileDescription"].Value, "Installation media launcher");
  EXPECT_GE(Texts["ProductName"].Room, 100u);
  const std::string After = ReadText(Launcher);
  EXPECT_EQ(After.size(), Before.size()) << "nothing moves";
  EXPECT_TRUE(ReadPeFile(Launcher).IsProgram());

  // Refused, with the program as it was.
  const std::map<std::string, std::string> Refused[] = {
      {{"ProductName", std::string(200, 'x')}},
      {{"ProductName", "two\nlines"}},
      {{"ProductName", ""}},
      {{"Comments", "no room was left for it"}},
  };
  for (const auto& Values : Refused) {
    EXPECT_FALSE(StampVersionTexts(Launcher, Values, Problem));
    EXPECT_FALSE(Problem.empty());
    EXPECT_EQ(ReadText(Launcher), After);
  }
  EXPECT_EQ(fs::directory_iterator(Work.Path())->path().filename(), "launcher.exe");
}

// Offsets the program claims, each made wrong: the answer is a message, never a read
// outside the file.
TEST(VersionResourceTest, RefusesProgramsWithoutOrWithDamagedResources) {
  TTempFolder Work;
  std::string Problem;
  TVersionTexts Texts;
  const std::string NoResources = Work / "plain.exe";
  WriteText(NoResources, MakePeProgram({}));
  EXPECT_FALSE(ReadVersionTexts(NoResources, Texts, Problem));
  EXPECT_EQ(Problem, "it has no resources");
  WriteText(Work / "text.exe", "not a program\n");
  EXPECT_FALSE(ReadVersionTexts(Work / "text.exe", Texts, Problem));
  EXPECT_NE(Problem.find("not a Windows program"), std::string::npos) << Problem;

  SKIP_UNLESS_BUILT(Built("x86_64/launcher.exe"));
  const std::string Sound = ReadText(Built("x86_64/launcher.exe"));
  const TPeImage Image = ReadPeImageOf(Sound);
  uint32_t Resources = 0;
  ASSERT_TRUE(Image.FileOffsetOf(Image.ResourceRva, Image.ResourceSize, Resources));
  // Every 2-byte field of the resource section's first 512 bytes set to its largest.
  for (std::size_t At = Resources; At < Resources + 512 && At + 2 <= Sound.size(); At += 2) {
    std::string Damaged = Sound;
    PutWord(Damaged, At, 0xFFFF);
    WriteText(Work / "damaged.exe", Damaged);
    Texts.clear();
    if (!ReadVersionTexts(Work / "damaged.exe", Texts, Problem)) {
      EXPECT_FALSE(Problem.empty()) << At;
    }
  }
}

}  // namespace
