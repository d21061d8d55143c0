/*
 * Tests how Windows-style paths from a description become paths on a POSIX volume.
 * VolumeRootFromMountInfo takes mountinfo text and a folder, and returns the deepest mount point
 * that holds the folder. JoinToFolder and JoinToExecutableVolume match each backslash- or
 * slash-separated part against real directory entries without regard to case. DescriptionFileIn
 * and DescriptionFileFor pick install.ini or a language variant of it. Fixtures build their trees
 * in a TTempFolder, and some cases switch the current directory with TCurrentDirectory to check
 * results that stay relative.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "DrivePath.h"
#include "SystemTestFiles.h"
#include "posix_DrivePath.h"

namespace {

// The inner mount comes before its parent, so a first match would be wrong.
const char* const SampleMountInfo =
    "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
    "31 30 0:27 / /media/cd/extra rw - tmpfs tmpfs rw\n"
    "30 22 0:26 / /media/cd rw,nosuid shared:2 - tmpfs tmpfs rw\n"
    "40 22 8:1 /srv/medium /mnt/bound rw - ext4 /dev/sda1 rw\n"
    "41 22 0:28 / /media/my\\040disk rw - vfat /dev/sdb1 rw\n"
    "42 22 0:29 / /media/back\\134slash rw - vfat /dev/sdc1 rw\n"
    "not a mount line\n";

// A folder, and the mount point expected to hold it.
struct TVolumeCase {
  const char* Folder;
  const char* Root;
};

// "/media/cdrom/setup" gives "/" because "/media/cd" is a prefix only as text, not at a separator.
// "/srv/medium/setup" gives "/" because only the mount point field counts, not the root inside the
// mounted filesystem. The names with \040 and \134 match a blank and a backslash, so the raw
// escaped text no longer matches.
TEST(VolumeRootFromMountInfo, IsTheNearestMountPointAtOrAboveTheFolder) {
  const TVolumeCase Cases[] = {
      {"/usr/bin", "/"},
      {"/", "/"},
      {"/media/cd", "/media/cd"},
      {"/media/cd/setup", "/media/cd"},
      {"/media/cdrom/setup", "/"},
      {"/media/cd/extra/disk1", "/media/cd/extra"},
      {"/mnt/bound/setup", "/mnt/bound"},
      {"/srv/medium/setup", "/"},
      {"/media/my disk/setup", "/media/my disk"},
      {"/media/my\\040disk/setup", "/"},
      {"/media/back\\slash/setup", "/media/back\\slash"},
  };
  for (const TVolumeCase& Case : Cases) {
    // Streaming the folder names the failing case, since all cases share one EXPECT.
    EXPECT_EQ(VolumeRootFromMountInfo(SampleMountInfo, Case.Folder), Case.Root) << Case.Folder;
  }
}

TEST(VolumeRootFromMountInfo, IsTheRootWhenNothingIsListed) {
  EXPECT_EQ(VolumeRootFromMountInfo("", "/media/cd/setup"), "/");
  // A line with too few fields and a blank line name no mount, so the answer falls back to the
  // root.
  EXPECT_EQ(VolumeRootFromMountInfo("1 2 3\n\n", "/media/cd/setup"), "/");
}

// Docs holds readme.txt and README.TXT, two names that are equal without regard to case.
class JoinToFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(Volume / "Setup/Data");
    std::filesystem::create_directories(Volume / "Docs");
    std::filesystem::create_directories(Volume / "My Files");
    WriteFile(Volume / "Setup/SETUP.EXE", "");
    WriteFile(Volume / "Docs/readme.txt", "");
    WriteFile(Volume / "Docs/README.TXT", "");
    WriteFile(Volume / "My Files/Read Me.txt", "");
  }

  TTempFolder Volume;
};

struct TResolveCase {
  const char* Path;
  const char* Resolved;  // below the volume
};

// Separators of either kind, and runs of them, collapse to one slash. An exact match wins over
// other spellings. "Readme.txt" matches two entries and neither exactly, so it is kept as written,
// as is every part after a missing one. ".." is kept and not resolved, and the next part is
// matched inside it, giving "Docs". An empty path adds nothing.
TEST_F(JoinToFolderTest, FindsTheOneEntryThatMatchesWithoutRegardToCase) {
  const TResolveCase Cases[] = {
      {"Setup\\SETUP.EXE", "/Setup/SETUP.EXE"},
      {"\\setup\\setup.exe", "/Setup/SETUP.EXE"},
      {"/SETUP/Setup.Exe", "/Setup/SETUP.EXE"},
      {"\\\\setup\\/\\setup.exe", "/Setup/SETUP.EXE"},
      {"\\docs\\README.TXT", "/Docs/README.TXT"},
      {"\\docs\\Readme.txt", "/Docs/Readme.txt"},
      {"\\setup\\missing\\setup.exe", "/Setup/missing/setup.exe"},
      {"\\setup\\data\\", "/Setup/Data/"},
      {"\\setup\\..\\DOCS\\README.TXT", "/Setup/../Docs/README.TXT"},
      {"\\my files\\read me.TXT", "/My Files/Read Me.txt"},
      {"\\", "/"},
      {"", ""},
  };
  for (const TResolveCase& Case : Cases) {
    // The volume path is kept as given, and only the tail after it is resolved.
    EXPECT_EQ(JoinToFolder(Volume.Path(), Case.Path), Volume.Path().string() + Case.Resolved)
        << Case.Path;
  }
}

// With an empty folder, the parts are matched in the current directory and the result gets no
// leading slash or "./".
TEST_F(JoinToFolderTest, StaysRelativeUnderTheCurrentDirectory) {
  TCurrentDirectory Current(Volume.Path());
  EXPECT_EQ(JoinToFolder("", "setup\\setup.exe"), "Setup/SETUP.EXE");
  EXPECT_EQ(JoinToExecutableVolume("setup\\setup.exe"), "Setup/SETUP.EXE");
  EXPECT_EQ(JoinToExecutableVolume("..\\x"), "../x");
}

// "\\PROC" finds the system's /proc, while a missing folder keeps its spelling under the single
// root slash.
TEST(JoinToFolder, NeverDoublesTheSeparatorOfTheRootVolume) {
  EXPECT_EQ(JoinToFolder("/", "\\"), "/");
  EXPECT_EQ(JoinToFolder("/", "\\PROC"), "/proc");
  EXPECT_EQ(JoinToFolder("/", "\\no-such-launcher-folder\\setup.exe"),
            "/no-such-launcher-folder/setup.exe");
}

// The loader gives a description's paths as UTF-8, whatever code page it was written
// in; this volume's names are UTF-8 too, apart from one file named in Latin-1 bytes.
// Windows matches accented Latin, Greek and Cyrillic letters in either case as well.
class ResolveUtf8PathTest : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(Volume / "D\u00e9marrer");
    WriteFile(Volume / "D\u00e9marrer/Setup.exe", "");
    WriteFile(Volume / "Arri\u00e8re-plan.jpg", "");
    // This name holds a byte that is not valid UTF-8, so the UTF-8 lookup of the same word below
    // must not match it.
    WriteFile(Volume / "caf\xe9.txt", "");
    // These two names differ only in case, which makes a lookup in capitals ambiguous.
    WriteFile(Volume / "\u00c9t\u00e9.txt", "");
    WriteFile(Volume / "\u00e9t\u00e9.txt", "");
    WriteFile(Volume / "a\u00d7b", "");
    std::filesystem::create_directories(Volume /
                                        "\u0423\u0441\u0442\u0430\u043d\u043e\u0432\u043a\u0430");
    WriteFile(Volume / "\u0423\u0441\u0442\u0430\u043d\u043e\u0432\u043a\u0430/setup.sh", "");
    WriteFile(Volume / "\u0407\u0436\u0430\u043a.txt", "");
    WriteFile(
        Volume / "\u0395\u03b3\u03ba\u03b1\u03c4\u03ac\u03c3\u03c4\u03b1\u03c3\u03b7\u03c2.txt",
        "");
    WriteFile(Volume / "Za\u017c\u00f3\u0142\u0107.txt", "");
  }

  TTempFolder Volume;
};

// As with ASCII, an ambiguous or missing part is kept as written, and the volume path is not
// touched.
TEST_F(ResolveUtf8PathTest, FindsTheOneEntryThatMatchesWithoutRegardToCase) {
  const TResolveCase Cases[] = {
      {"\\D\u00e9marrer\\setup.exe", "/D\u00e9marrer/Setup.exe"},
      {"\\ARRI\u00c8RE-PLAN.JPG", "/Arri\u00e8re-plan.jpg"},
      {"\\\u0423\u0421\u0422\u0410\u041d\u041e\u0412\u041a\u0410\\SETUP.SH",
       "/\u0423\u0441\u0442\u0430\u043d\u043e\u0432\u043a\u0430/setup.sh"},
      {"\\\u0443\u0441\u0442\u0430\u043d\u043e\u0432\u043a\u0430\\setup.sh",
       "/\u0423\u0441\u0442\u0430\u043d\u043e\u0432\u043a\u0430/setup.sh"},
      // Ukrainian Ї, from the Cyrillic letters before А.
      {"\\\u0457\u0416\u0410\u041a.TXT", "/\u0407\u0436\u0430\u043a.txt"},
      // Greek capitals with a tonos, and the final sigma.
      {"\\\u0395\u0393\u039a\u0391\u03a4\u0386\u03a3\u03a4\u0391\u03a3\u0397\u03a3.TXT",
       "/\u0395\u03b3\u03ba\u03b1\u03c4\u03ac\u03c3\u03c4\u03b1\u03c3\u03b7\u03c2.txt"},
      {"\\ZA\u017b\u00d3\u0141\u0106.TXT", "/Za\u017c\u00f3\u0142\u0107.txt"},
      // Nothing matches: the name as written, the name a file made here would have.
      {"\\Dossier \u00e9t\u00e9\\x", "/Dossier \u00e9t\u00e9/x"},
      {"\\caf\u00e9.txt", "/caf\u00e9.txt"},
      // Two entries match without regard to case.
      {"\\\u00c9T\u00c9.TXT", "/\u00c9T\u00c9.TXT"},
      // The multiplication sign is no capital of the division sign.
      {"\\A\u00f7"
       "B",
       "/A\u00f7"
       "B"},
  };
  for (const TResolveCase& Case : Cases) {
    EXPECT_EQ(JoinToFolder(Volume.Path(), Case.Path), Volume.Path().string() + Case.Resolved)
        << Case.Path;
  }
}

// A trace name, the files to create, and the name the lookup should return.
struct TDescriptionCase {
  const char* Name;
  std::vector<std::string> Files;
  const char* Found;
};

// Only an exact "install.ini" beats other spellings. With two spellings and no exact one, or with
// none at all, the result is the missing default "install.ini".
TEST(DescriptionFileIn, IsInstallIniOrTheOneEntryThatMatchesItWithoutRegardToCase) {
  const TDescriptionCase Cases[] = {
      {"lower case", {"install.ini"}, "install.ini"},
      {"capitals", {"INSTALL.INI"}, "INSTALL.INI"},
      {"mixed case", {"Install.ini", "other.ini"}, "Install.ini"},
      {"exact name first", {"INSTALL.INI", "install.ini"}, "install.ini"},
      {"ambiguous", {"INSTALL.INI", "Install.Ini"}, "install.ini"},
      {"none", {"install.txt"}, "install.ini"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // Each case gets a fresh folder, so files from one case never reach the next.
    TTempFolder Folder;
    for (const std::string& Name : Case.Files) WriteFile(Folder / Name, "");
    EXPECT_EQ(DescriptionFileIn(Folder.Path()), Folder / Case.Found);
    TCurrentDirectory Current(Folder.Path());
    // The folder text is joined as given, so "." keeps its "./" prefix and the result is not made
    // absolute.
    EXPECT_EQ(DescriptionFileIn("."), std::string("./") + Case.Found);
  }
}

// The folder is read for real: names in any case, the user's languages in order.
TEST(DescriptionFileFor, TakesTheFolderFileOfTheFirstLanguageElseInstallIni) {
  // With "de-de" and no file for it, the file for "de" is taken. With "fr", "pt-br", "de", the
  // first language that has a file wins, so "de" is never reached.
  const struct {
    const char* Name;
    std::vector<std::string> Files;
    std::vector<std::string> Languages;
    const char* Found;
  } Cases[] = {
      {"no languages", {"install.ini", "install.de.ini"}, {}, "install.ini"},
      {"language of the region", {"install.ini", "INSTALL.DE.INI"}, {"de-de"}, "INSTALL.DE.INI"},
      {"first language that has one",
       {"install.ini", "install.de.ini", "Install.Pt-Br.Ini"},
       {"fr", "pt-br", "de"},
       "Install.Pt-Br.Ini"},
      {"none of them: the default in any case",
       {"INSTALL.INI", "install.de.ini"},
       {"ja"},
       "INSTALL.INI"},
      {"nothing: install.ini, missing as always", {"install.txt"}, {"de"}, "install.ini"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TTempFolder Folder;
    for (const std::string& Name : Case.Files) WriteFile(Folder / Name, "");
    EXPECT_EQ(DescriptionFileFor(Folder.Path(), Case.Languages), Folder / Case.Found);
    TCurrentDirectory Current(Folder.Path());
    EXPECT_EQ(DescriptionFileFor(".", Case.Languages), std::string("./") + Case.Found);
  }
}

// Each byte goes through unsigned char so that bytes above 127 never reach toupper as negative
// values. In the default C locale, only ASCII letters change.
std::string Uppercase(std::string Text) {
  std::transform(Text.begin(), Text.end(), Text.begin(),
                 [](unsigned char Character) { return std::toupper(Character); });
  return Text;
}

// The test program stands in for the launcher: its own path, written from the volume
// root in capitals with backslashes, leads back to it.
TEST(JoinToExecutableVolume, JoinsToTheVolumeThatHoldsTheExecutable) {
  // The link names the absolute path of the running test program.
  std::string Executable = std::filesystem::read_symlink("/proc/self/exe").string();
  // A single backslash asks for the root of the volume that holds the executable.
  std::string Root = JoinToExecutableVolume("\\");
  // rfind at 0 checks for a prefix. It stops the test here, because the substr below only makes
  // sense when the root leads the path.
  ASSERT_EQ(Executable.rfind(Root, 0), 0u) << Root;
  // For example, a root "/media/cd" and an executable "/media/cd/bin/t" leave "/bin/t". With the
  // backslash added in front, that gives a doubled separator, which the join collapses.
  std::string FromRoot = Executable.substr(Root.size());
  std::replace(FromRoot.begin(), FromRoot.end(), '/', '\\');
  // Capitals make every part depend on a lookup that ignores case.
  EXPECT_EQ(JoinToExecutableVolume("\\" + Uppercase(FromRoot)), Executable);
}

}  // namespace
