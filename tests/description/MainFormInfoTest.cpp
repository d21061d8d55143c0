/*
 * Tests how TMainFormInfo loads a stored description, using the TLoadFixture helpers. WriteStored
 * packs a text into a file, LoadInfo reads such a file into Menu, and LoadText does both for the
 * fixture's shared Info. The tables pin down how a Button value splits into kind, top, left,
 * width, height, caption and targets. They also fix which code each bad field gives, how
 * ButtonCount limits the keys read and what a failure keeps. Further cases cover refused files,
 * LoadStored agreeing with LoadInfo, and the scratch file.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "LoadFixture.h"
#include "TestFiles.h"
#include "UErrorCode.h"
#include "UMainFormInfo.h"

namespace {

// Each test loads from its own folder, with the temporary folder pointed at a private
// one so that scratch files left behind would show.
using LoadInfoTest = TLoadFixture;

// Button4 shows a negative top, a $ number ($10 is 16), a caption whose blanks are kept, and kind
// 1 taking a second target as TargetNT. Fields run kind, top, left, width, height, so "2,40,300"
// gives Top 40 and Left 300.
TEST_F(LoadInfoTest, LoadsCaptionPictureAndEntries) {
  ASSERT_EQ(ecOk, LoadText(Menu("Caption=Setup\r\n"
                                "BackGroundPic=\\menu\\back.jpg\r\n"
                                "ButtonCount=4\r\n"
                                "Button1=2,40,300,180,36,Run setup,\\setup\\setup.exe\r\n"
                                "Button2=3,120,300,180,36,@@@,\\readme.txt\r\n"
                                "Button3=0,260,300,180,36,Exit\r\n"
                                "Button4=1,-5,$10,100,30, Run ,\\w95.exe,\\nt.exe\r\n")));
  EXPECT_EQ("Setup", Info.Menu.Caption);
  EXPECT_EQ("\\menu\\back.jpg", Info.Menu.BackGroundPic);
  ASSERT_EQ(4u, Info.Menu.Entries.size());
  const TButtonInfo& Run = Info.Menu.Entries[0];
  EXPECT_EQ(btRunProgram, Run.ButtonType);
  EXPECT_EQ(40, Run.Top);
  EXPECT_EQ(300, Run.Left);
  EXPECT_EQ(180, Run.Width);
  EXPECT_EQ(36, Run.Height);
  EXPECT_EQ("Run setup", Run.Caption);
  EXPECT_EQ("\\setup\\setup.exe", Run.Target);
  EXPECT_EQ("", Run.TargetNT);
  EXPECT_EQ("", Run.ControlName);
  EXPECT_EQ("@@@", Info.Menu.Entries[1].Caption);
  EXPECT_EQ(btExit, Info.Menu.Entries[2].ButtonType);
  const TButtonInfo& ByPlatform = Info.Menu.Entries[3];
  EXPECT_EQ(-5, ByPlatform.Top);
  EXPECT_EQ(16, ByPlatform.Left);
  EXPECT_EQ(" Run ", ByPlatform.Caption);
  EXPECT_EQ("\\w95.exe", ByPlatform.Target);
  EXPECT_EQ("\\nt.exe", ByPlatform.TargetNT);
}

// One entry line and what it loads as: result, and for a loaded entry its kind,
// caption, targets.
struct TEntryCase {
  const char* Value;
  // The code LoadInfo must return. Caption and the targets are checked only when it is ecOk.
  int32_t Result;
  const char* Caption;
  const char* Target;
  const char* TargetNT;
};

// The table fixes these rules. Targets beyond the kind's count are dropped. Empty fields are
// passed over, so ",1,..." still loads two targets. A blank before a number is allowed but one
// after it is not. "1e2" is refused. A kind outside 0 to 3 gives ecBadButtonType. A short line
// gives the code of its first missing field, so "2,10" gives ecBadButtonLeft.
TEST_F(LoadInfoTest, EntryFieldsTable) {
  const TEntryCase Cases[] = {
      {"2,10,20,100,30,Go", ecOk, "Go", "", ""},
      {"2,10,20,100,30,Go,\\a.exe,\\extra", ecOk, "Go", "\\a.exe", ""},
      {"0,10,20,100,30,Exit,\\other.exe", ecOk, "Exit", "", ""},
      {"1,,10,20,100,30,Run", ecOk, "Run", "", ""},
      {",1,10,20,100,30,Run,\\a,\\b", ecOk, "Run", "\\a", "\\b"},
      {"3,10,20,100,30", ecOk, "", "", ""},
      {"2, 10, 20,100,30,Go,\\a b.exe", ecOk, "Go", "\\a b.exe", ""},
      {"a,10,20,100,30,Go", ecBadButtonType, "", "", ""},
      {"4,10,20,100,30,Go", ecBadButtonType, "", "", ""},
      {"-1,10,20,100,30,Go", ecBadButtonType, "", "", ""},
      {"4,x,20,100,30,Go", ecBadButtonTop, "", "", ""},
      {"2,10", ecBadButtonLeft, "", "", ""},
      {"2,10,20,1e2,30,Go", ecBadButtonWidth, "", "", ""},
      {"2,10,20,100,30 ,Go", ecBadButtonHeight, "", "", ""},
      {"2,10,20,100", ecBadButtonHeight, "", "", ""},
  };
  for (const TEntryCase& Case : Cases) {
    // A fresh object for each row keeps one row's entries from carrying into the next. The one
    // entry is Button1, so on any failure Entries must stay empty.
    TMainFormInfo Fresh;
    WriteStored(Description(),
                Menu("ButtonCount=1\r\nButton1=" + std::string(Case.Value) + "\r\n"));
    EXPECT_EQ(Case.Result, Fresh.LoadInfo(Description())) << Case.Value;
    if (Case.Result != ecOk) {
      EXPECT_TRUE(Fresh.Menu.Entries.empty()) << Case.Value;
      continue;
    }
    ASSERT_EQ(1u, Fresh.Menu.Entries.size()) << Case.Value;
    EXPECT_EQ(Case.Caption, Fresh.Menu.Entries[0].Caption) << Case.Value;
    EXPECT_EQ(Case.Target, Fresh.Menu.Entries[0].Target) << Case.Value;
    EXPECT_EQ(Case.TargetNT, Fresh.Menu.Entries[0].TargetNT) << Case.Value;
  }
}

// Keys Button1 up to the count are read and absent numbers are skipped, so 3 gives One and Three.
// + and $ are accepted and "x4" reads as 4. A missing, zero, negative or unreadable count reads no
// entries.
TEST_F(LoadInfoTest, ButtonCountDecidesWhichKeysAreRead) {
  const std::string Entries =
      "Button1=0,1,1,1,1,One\r\nButton3=0,3,3,3,3,Three\r\nButton5=0,5,5,5,5,Five\r\n";
  const struct {
    const char* Count;
    std::vector<std::string> Captions;
  } Cases[] = {
      {"", {}},
      {"ButtonCount=0\r\n", {}},
      {"ButtonCount=-3\r\n", {}},
      {"ButtonCount=many\r\n", {}},
      {"ButtonCount=3\r\n", {"One", "Three"}},
      {"ButtonCount=+5\r\n", {"One", "Three", "Five"}},
      {"ButtonCount=$10\r\n", {"One", "Three", "Five"}},
      {"ButtonCount=x4\r\n", {"One", "Three"}},
      {"ButtonCount=2147483647\r\n", {"One", "Three", "Five"}},
  };
  for (const auto& Case : Cases) {
    TMainFormInfo Fresh;
    WriteStored(Description(), Menu(Case.Count + Entries));
    ASSERT_EQ(ecOk, Fresh.LoadInfo(Description())) << Case.Count;
    std::vector<std::string> Captions;
    for (const auto& Entry : Fresh.Menu.Entries) Captions.push_back(Entry.Caption);
    EXPECT_EQ(Case.Captions, Captions) << Case.Count;
  }
}

// Each entry carries the number of its key; a gap in the numbers stays a gap.
TEST_F(LoadInfoTest, EntriesFollowKeyNumbersNotLineOrder) {
  // Button3 loads though it comes before ButtonCount. Button01 is not read as number 1, and
  // Button4 lies past the count.
  ASSERT_EQ(ecOk, LoadText(Menu("Button3=0,2,2,2,2,Three\r\n"
                                "ButtonCount=3\r\n"
                                "Button1=0,1,1,1,1,One\r\n"
                                "Button01=0,1,1,1,1,Padded\r\n"
                                "Button4=0,3,3,3,3,Beyond\r\n")));
  ASSERT_EQ(2u, Info.Menu.Entries.size());
  EXPECT_EQ("One", Info.Menu.Entries[0].Caption);
  EXPECT_EQ(1, Info.Menu.Entries[0].Number);
  EXPECT_EQ("Three", Info.Menu.Entries[1].Caption);
  EXPECT_EQ(3, Info.Menu.Entries[1].Number);
}

// Loading stops at Button2 with its field's code. Caption, picture and Button1 stay in Info, and
// Button3 is never read.
TEST_F(LoadInfoTest, FailureKeepsWhatWasReadBefore) {
  EXPECT_EQ(ecBadButtonTop, LoadText(Menu("Caption=Broken\r\nBackGroundPic=\\b.bmp\r\n"
                                          "ButtonCount=3\r\n"
                                          "Button1=0,1,1,1,1,First\r\n"
                                          "Button2=0,x,1,1,1,Bad\r\n"
                                          "Button3=0,3,3,3,3,Never\r\n")));
  EXPECT_EQ("Broken", Info.Menu.Caption);
  EXPECT_EQ("\\b.bmp", Info.Menu.BackGroundPic);
  ASSERT_EQ(1u, Info.Menu.Entries.size());
  EXPECT_EQ("First", Info.Menu.Entries[0].Caption);
}

// An unpacked text and an empty file give ecLoadFail, while a missing path or a folder gives
// ecOpenFail. The caption stays empty after all four.
TEST_F(LoadInfoTest, RefusesWhatIsNotAStoredDescription) {
  WriteBytes(Folder.File("readable.ini"), BytesOf(Menu("Caption=Plain\r\n")));
  EXPECT_EQ(ecLoadFail, Info.LoadInfo(Folder.File("readable.ini")));
  WriteBytes(Folder.File("empty.ini"), {});
  EXPECT_EQ(ecLoadFail, Info.LoadInfo(Folder.File("empty.ini")));
  EXPECT_EQ(ecOpenFail, Info.LoadInfo(Folder.File("missing.ini")));
  EXPECT_EQ(ecOpenFail, Info.LoadInfo(Folder.Path().string()));
  EXPECT_EQ("", Info.Menu.Caption);
}

TEST_F(LoadInfoTest, MeaninglessStoredBytesLoadEmpty) {
  // These bytes hold no key the loader recognises, so loading succeeds with an empty menu rather
  // than failing.
  WriteBytes(Folder.File("noise.ini"), {0x80, 0x01, 0xFF, 0x7F, 0x00, 0x41});
  EXPECT_EQ(ecOk, Info.LoadInfo(Folder.File("noise.ini")));
  EXPECT_EQ("", Info.Menu.Caption);
  EXPECT_EQ("", Info.Menu.BackGroundPic);
  EXPECT_TRUE(Info.Menu.Entries.empty());
  // A single byte is stored unchanged; with its top bit set it passes the test.
  WriteBytes(Folder.File("one.ini"), {0xC1});
  EXPECT_EQ(ecOk, TMainFormInfo().LoadInfo(Folder.File("one.ini")));
}

// Held in memory, a description loads as LoadInfo loads its file, in the language
// given, and writes nothing: no scratch file, even where none could be made.
TEST_F(LoadInfoTest, LoadStoredLoadsAsTheFileLoads) {
  // Each case writes the text as a plain file and, when Pack is set, packs it over the same name.
  // LoadInfo from the file and LoadStored from its bytes must then agree on result, caption, entry
  // count, code page and language. The cases are a good menu, one with a bad entry, a 1251 caption
  // with "ru" from the name, an unpacked text and an empty text.
  struct TStoredCase {
    const char* Name;  // the file's name, which gives LoadInfo the language
    const char* Language;
    std::string Text;
    bool Pack;
  } const Cases[] = {
      {"install.ini", "",
       Menu("Caption=Setup\r\nButtonCount=2\r\nButton1=0,1,2,3,4,Go\r\n"
            "Button2=2,1,2,3,4,Run,\\a.exe\r\n"),
       true},
      {"install.ini", "", Menu("ButtonCount=2\r\nButton1=0,1,2,3,4,Go\r\nButton2=9,1\r\n"), true},
      {"install.ru.ini", "ru", Menu("Caption=\xCF\xF3\xF1\xEA\r\n"), true},
      {"install.ini", "", Menu("Caption=Not packed\r\n"), false},
      {"install.ini", "", "", true},
  };
  // The temporary folder points at one that does not exist for the whole loop. LoadStored must
  // therefore succeed without writing anything, while LoadInfo gets a usable folder only inside
  // the block below.
  TScopedTmpDir Missing(Folder.File("no-such-folder"));
  for (const TStoredCase& Case : Cases) {
    WriteBytes(Folder.File(Case.Name), BytesOf(Case.Text));
    if (Case.Pack) WriteStored(Folder.File(Case.Name), Case.Text);
    TMainFormInfo FromFile, FromMemory;
    int32_t Expected = 0;
    {
      TScopedTmpDir Scratch(ScratchFolder);
      Expected = FromFile.LoadInfo(Folder.File(Case.Name));
    }
    EXPECT_EQ(Expected, FromMemory.LoadStored(ReadBytes(Folder.File(Case.Name)), Case.Language))
        << Case.Text;
    EXPECT_EQ(FromFile.Menu.Caption, FromMemory.Menu.Caption) << Case.Text;
    EXPECT_EQ(FromFile.Menu.Entries.size(), FromMemory.Menu.Entries.size()) << Case.Text;
    EXPECT_EQ(FromFile.Encoding.CodePage, FromMemory.Encoding.CodePage) << Case.Text;
    EXPECT_EQ(FromFile.Language, FromMemory.Language) << Case.Text;
  }
}

// A missing temporary folder makes loading a packed file fail with ecLoadFail.
TEST_F(LoadInfoTest, NoScratchFileWhenNoneCanBeMade) {
  TScopedTmpDir Missing(Folder.File("no-such-folder"));
  EXPECT_EQ(ecLoadFail, LoadText(Menu("Caption=X\r\n")));
}

// A file named like the old fixed scratch file holds other data while a description loads with the
// fixture folder current. Its bytes must come out unchanged.
TEST_F(LoadInfoTest, AFileNamedLikeTheOldFixedScratchFileIsLeftAlone) {
#ifdef _WIN32
  // The old fixed scratch file itself; the tests run in a private Wine prefix, and a
  // file of that name that is not the test's own is never touched.
  const std::string OldName = "c:\\@@@.@@@";
  if (std::filesystem::exists(OldName)) GTEST_SKIP() << OldName << " exists already";
#else
  // The old fixed scratch name, as it would appear in the current folder here.
  const std::string OldName = Folder.File("c:\\@@@.@@@");
#endif
  WriteBytes(OldName, BytesOf("somebody's data"));
  {
    // The folder is current only inside this block, so a relative scratch name would land in it.
    TCurrentDirectory Current(Folder.Path().string());
    EXPECT_EQ(ecOk, LoadText(Menu("Caption=Kept\r\n")));
  }
  EXPECT_EQ(BytesOf("somebody's data"), ReadBytes(OldName));
#ifdef _WIN32
  std::filesystem::remove(OldName);
#endif
}

}  // namespace
