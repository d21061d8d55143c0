// The description as authors write it: read and written back byte for byte, edits that
// touch only the lines they must, and the same menu as the loader reads.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "LoadFixture.h"
#include "UDescriptionText.h"
#include "UErrorCode.h"

namespace {

// Every test builds its documents through this, so each one starts from exactly the given bytes.
TDescriptionText Document(const std::string& Text) {
  TDescriptionText Result;
  Result.Read(Text);
  return Result;
}

// The texts cover CRLF, bare LF and bare CR line ends, blanks around keys and values, a quoted
// caption, a $ number, lower-case section and key names, an empty text and one with no section.
// Bytes must equal the input after reading and again after setting the unchanged menu, so that
// SetMenu rewrites no line it doesn't need to.
TEST(DescriptionTextTest, UnchangedTextRoundTripsByteForByte) {
  const std::string Texts[] = {
      "; a note\r\n[Other]\r\nKey=1\r\n\r\n[MainForm]\r\n  Caption  =  Caf\xe9  \r\n"
      "Note=mine\r\nButtonCount=$2\r\nButton1 = 0,1,2,3,4,Exit\r\n  ; between\r\n"
      "Button2=3,5,6,7,8,\"Doc\",\\a.txt\r\n",
      "[MainForm]\nCaption=\"  padded  \"\nButtonCount=1\nButton1=0,1,2,3,4,Exit",
      "[mainform]\rBUTTONCOUNT=1\rbutton1=0,1,2,3,4,Exit\r",
      "",
      "no section at all\n",
  };
  for (const std::string& Text : Texts) {
    SCOPED_TRACE(Text);
    TDescriptionText Read = Document(Text);
    EXPECT_EQ(Read.Bytes(), Text);
    TDescriptionMenu Menu;
    Read.GetMenu(Menu);
    std::string Problem;
    ASSERT_TRUE(Read.SetMenu(Menu, Problem)) << Problem;
    EXPECT_EQ(Read.Bytes(), Text);
  }
}

// A text whose lines each show something an edit must keep.
const std::string Base =
    "; the menu\r\n"
    "[MainForm]\r\n"
    "Caption = Setup\r\n"
    "BackGroundPic=\\back.jpg\r\n"
    "Note=kept\r\n"
    "ButtonCount=3\r\n"
    "; the installer\r\n"
    "Button1=2,10,10,100,30,Install,\\setup.exe\r\n"
    "Button2=3,50,10,100,30,Caf\xe9,\\readme.txt\r\n"
    "Button3=0,90,10,100,30,Exit\r\n";

// One edit made to the menu read from Base, and the exact bytes SetMenu must produce after it.
struct TEditCase {
  const char* Name;
  std::function<void(TDescriptionMenu&)> Edit;
  std::string Expected;
};

// The expected texts show each rule. A caption with edge blanks is quoted after the '=', and the
// blank before the '=' stays. Only a changed entry's line is rewritten. An added entry goes after
// the last Button line, and ButtonCount is updated. After a removal the remaining keys are
// renumbered. A reorder keeps the lines where they stand and swaps their key numbers. The comment
// lines survive even when every entry is removed.
const TEditCase EditCases[] = {
    {"Caption", [](TDescriptionMenu& M) { M.Caption = " Padded "; },
     "; the menu\r\n[MainForm]\r\nCaption =\" Padded \"\r\nBackGroundPic=\\back.jpg\r\n"
     "Note=kept\r\nButtonCount=3\r\n; the installer\r\n"
     "Button1=2,10,10,100,30,Install,\\setup.exe\r\nButton2=3,50,10,100,30,Caf\xe9,\\readme.txt\r\n"
     "Button3=0,90,10,100,30,Exit\r\n"},
    {"EntryMovedAndResized",
     [](TDescriptionMenu& M) {
       // Entries[1] is Button2. Left is its third field and Width its fourth, so the line changes
       // from 3,50,10,100 to 3,50,20,120.
       M.Entries[1].Left = 20;
       M.Entries[1].Width = 120;
     },
     "; the menu\r\n[MainForm]\r\nCaption = Setup\r\nBackGroundPic=\\back.jpg\r\n"
     "Note=kept\r\nButtonCount=3\r\n; the installer\r\n"
     "Button1=2,10,10,100,30,Install,\\setup.exe\r\nButton2=3,50,20,120,30,Caf\xe9,\\readme.txt\r\n"
     "Button3=0,90,10,100,30,Exit\r\n"},
    {"EntryAdded",
     [](TDescriptionMenu& M) {
       // Top and Left are left at their defaults, which the expected line writes as 0,0.
       // btOpenDocument is written as kind 3.
       TButtonInfo Area;
       Area.ButtonType = btOpenDocument;
       Area.Width = Area.Height = 40;
       Area.Caption = "@@@";
       Area.Target = "\\readme.txt";
       M.Entries.push_back(Area);
     },
     "; the menu\r\n[MainForm]\r\nCaption = Setup\r\nBackGroundPic=\\back.jpg\r\n"
     "Note=kept\r\nButtonCount=4\r\n; the installer\r\n"
     "Button1=2,10,10,100,30,Install,\\setup.exe\r\nButton2=3,50,10,100,30,Caf\xe9,\\readme.txt\r\n"
     "Button3=0,90,10,100,30,Exit\r\nButton4=3,0,0,40,40,@@@,\\readme.txt\r\n"},
    {"FirstEntryRemoved", [](TDescriptionMenu& M) { M.Entries.erase(M.Entries.begin()); },
     "; the menu\r\n[MainForm]\r\nCaption = Setup\r\nBackGroundPic=\\back.jpg\r\n"
     "Note=kept\r\nButtonCount=2\r\n; the installer\r\n"
     "Button1=3,50,10,100,30,Caf\xe9,\\readme.txt\r\nButton2=0,90,10,100,30,Exit\r\n"},
    {"EntriesReordered", [](TDescriptionMenu& M) { std::swap(M.Entries[0], M.Entries[2]); },
     "; the menu\r\n[MainForm]\r\nCaption = Setup\r\nBackGroundPic=\\back.jpg\r\n"
     "Note=kept\r\nButtonCount=3\r\n; the installer\r\n"
     "Button3=2,10,10,100,30,Install,\\setup.exe\r\nButton2=3,50,10,100,30,Caf\xe9,\\readme.txt\r\n"
     "Button1=0,90,10,100,30,Exit\r\n"},
    {"AllRemoved", [](TDescriptionMenu& M) { M.Entries.clear(); },
     "; the menu\r\n[MainForm]\r\nCaption = Setup\r\nBackGroundPic=\\back.jpg\r\n"
     "Note=kept\r\nButtonCount=0\r\n; the installer\r\n"},
};

// The written bytes are read again by a new document, so each edit must also leave a text the
// reader accepts with the same number of entries.
TEST(DescriptionTextTest, EditsChangeOnlyTheLinesTheyMust) {
  for (const TEditCase& Case : EditCases) {
    SCOPED_TRACE(Case.Name);
    TDescriptionText Text = Document(Base);
    TDescriptionMenu Menu;
    ASSERT_EQ(Text.GetMenu(Menu), ecOk);
    Case.Edit(Menu);
    std::string Problem;
    ASSERT_TRUE(Text.SetMenu(Menu, Problem)) << Problem;
    EXPECT_EQ(Text.Bytes(), Case.Expected);
    TDescriptionMenu Back;
    ASSERT_EQ(Document(Text.Bytes()).GetMenu(Back), ecOk);
    EXPECT_EQ(Back.Entries.size(), Menu.Entries.size());
  }
}

// An empty text gets a whole [MainForm] section with CRLF line ends. In an existing text, the
// added ButtonCount and Button1 follow its last key and use its own LF line ends.
TEST(DescriptionTextTest, NewTextAndKeysHidingAWrittenOneAreHandled) {
  TDescriptionMenu Menu;
  Menu.Caption = "New";
  Menu.Entries.resize(1);
  Menu.Entries[0].Caption = "Exit";
  std::string Problem;

  TDescriptionText Empty = Document("");
  ASSERT_TRUE(Empty.SetMenu(Menu, Problem)) << Problem;
  EXPECT_EQ(Empty.Bytes(),
            "[MainForm]\r\nCaption=New\r\nButtonCount=1\r\nButton1=0,0,0,0,0,Exit\r\n");

  // An empty Button1 before where the entry goes would hide it: it becomes a comment.
  TDescriptionText Hiding = Document("[MainForm]\nButton1=\nCaption=Old\n");
  ASSERT_TRUE(Hiding.SetMenu(Menu, Problem)) << Problem;
  EXPECT_EQ(Hiding.Bytes(),
            "[MainForm]\n;Button1=\nCaption=New\nButtonCount=1\nButton1=0,0,0,0,0,Exit\n");
}

// Each spoil gives a value that would not read back as written. A comma would split the caption
// field, the caption is left empty, or a line break in a target or caption would end the line.
// SetMenu must return false, explain why in Problem, and leave Bytes equal to Base.
TEST(DescriptionTextTest, ValuesThatWouldNotReadBackAreRefusedAndNothingChanges) {
  const std::function<void(TDescriptionMenu&)> Spoils[] = {
      [](TDescriptionMenu& M) { M.Entries[0].Caption = "a,b"; },
      [](TDescriptionMenu& M) { M.Entries[0].Caption = ""; },
      [](TDescriptionMenu& M) { M.Entries[1].Target = "x\ny"; },
      [](TDescriptionMenu& M) { M.Caption = "line\rbreak"; },
  };
  for (const auto& Spoil : Spoils) {
    TDescriptionText Text = Document(Base);
    TDescriptionMenu Menu;
    Text.GetMenu(Menu);
    Spoil(Menu);
    std::string Problem;
    EXPECT_FALSE(Text.SetMenu(Menu, Problem));
    EXPECT_FALSE(Problem.empty());
    EXPECT_EQ(Text.Bytes(), Base);
  }
}

// An editor's menu in UTF-8 written back in the text's own code page: a text kept keeps
// its bytes (one the code page leaves undefined too), a new one is encoded; a character
// the code page lacks, or text that would come to be read as UTF-8, is refused and the
// document stays as it was.
TEST(DescriptionTextTest, DecodedMenuIsWrittenInTheTextsCodePage) {
  // 0xE9 is e-acute in 1252 and 0x81 is a byte 1252 leaves undefined. With no key and no language,
  // the encoding is the assumed 1252.
  TDescriptionText Text = Document(
      "[MainForm]\r\nCaption=Caf\xE9\r\nButtonCount=2\r\nButton1=0,1,2,3,4,Ex\x81t\r\n"
      "Button2=0,5,6,7,8,Fin\r\n");
  const TTextEncoding Encoding = Text.Encoding();
  EXPECT_EQ(Encoding.CodePage, 1252u);
  EXPECT_EQ(Encoding.Source, esAssumed);
  TDescriptionMenu Menu;
  ASSERT_EQ(Text.GetDecodedMenu(Encoding, Menu), ecOk);
  ASSERT_EQ(Menu.Entries.size(), 2u);
  EXPECT_EQ(Menu.Caption, "Caf\xC3\xA9");
  Menu.Entries[0].Left = 9;
  // The euro sign, E2 82 AC in UTF-8, becomes the single byte 0x80 in 1252, as the Written text
  // shows. The untouched caption and the 0x81 byte keep their bytes.
  Menu.Entries[1].Caption = "Fin \xE2\x82\xAC";
  std::string Problem;
  ASSERT_TRUE(Text.SetDecodedMenu(Menu, Encoding, Problem)) << Problem;
  const std::string Written =
      "[MainForm]\r\nCaption=Caf\xE9\r\nButtonCount=2\r\nButton1=0,1,9,3,4,Ex\x81t\r\n"
      "Button2=0,5,6,7,8,Fin \x80\r\n";
  EXPECT_EQ(Text.Bytes(), Written);

  // D0 96 is the Cyrillic letter Zhe, which 1252 lacks. Problem quotes the encoding as
  // EncodingName shows it, and the bytes stay as written.
  Menu.Caption = "\xD0\x96";
  EXPECT_FALSE(Text.SetDecodedMenu(Menu, Encoding, Problem));
  EXPECT_NE(Problem.find("Windows-1252 (assumed), which has no '\xD0\x96'"), std::string::npos)
      << Problem;
  EXPECT_EQ(Text.Bytes(), Written);

  TDescriptionText Alone = Document("[MainForm]\r\nCaption=Caf\xE9\r\n");
  ASSERT_EQ(Alone.GetDecodedMenu(Alone.Encoding(), Menu), ecOk);
  Menu.Caption = "\xC3\x83\xC2\xA9";  // in Windows-1252 the bytes of UTF-8's e-acute
  // In 1252 this caption would be written as the bytes C3 A9. Those are the text's only non-ASCII
  // bytes and form valid UTF-8, so a later read would choose UTF-8 and see a different caption.
  EXPECT_FALSE(Alone.SetDecodedMenu(Menu, Alone.Encoding(), Problem));
  EXPECT_NE(Problem.find("read as UTF-8"), std::string::npos) << Problem;
  EXPECT_EQ(Alone.Bytes(), "[MainForm]\r\nCaption=Caf\xE9\r\n");
}

TEST(DescriptionTextTest, LinesOfKeysAreThoseTheLauncherReads) {
  TDescriptionText Text =
      Document("Button1=x\r\n[MainForm]\r\nbutton1=0,1,2,3,4,A\r\nButton1=y\r\n");
  EXPECT_EQ(Text.LineOf("Button1"), 3u);
  EXPECT_EQ(Text.LineOf("Caption"), 0u);
  EXPECT_EQ(Text.LineAt(0), 1u);
  EXPECT_EQ(Text.LineAt(11), 2u);
}

// The document reads the menu with the loader's own rules: whatever the loader makes of
// a text once packed, the document makes of it too.
using DescriptionTextLoadTest = TLoadFixture;

// Each entry is written as Button2 under ButtonCount=2, followed by a Button01 line. GetMenu must
// return the loader's code and the same caption and fields for malformed, blank-padded,
// hexadecimal and quoted values alike.
TEST_F(DescriptionTextLoadTest, ReadsWhatTheLoaderReads) {
  const std::string Entries[] = {
      "2,10,20,100,30,Go,\\a.exe",
      "1,,10,20,100,30,Run,\\9x.exe,\\nt.exe",
      " 2, 10,20,100,30, Go ,\\a.exe",
      "2 ,10,20,100,30,Go",
      "4,10,20,100,30,Go",
      "4,x,20,100,30,Go",
      "2,10",
      "$2,x10,$FFFFFFFF,0x10,+16,Go",
      "0,10,20,100,30,Exit,\\other.exe",
      "\"3,1,2,3,4,@@@,\\doc.txt\"",
  };
  for (const std::string& Entry : Entries) {
    SCOPED_TRACE(Entry);
    const std::string Text = "[MainForm]\r\nCaption=C\r\nButtonCount=2\r\nButton2=" + Entry +
                             "\r\nButton01=0,1,1,1,1,Never\r\n";
    // LoadText fills the fixture's shared Info, so it is reset before each entry.
    Info = TMainFormInfo();
    const int32_t Loaded = LoadText(Text);
    TDescriptionMenu Menu;
    EXPECT_EQ(Document(Text).GetMenu(Menu), Loaded);
    EXPECT_EQ(Menu.Caption, Info.Menu.Caption);
    ASSERT_EQ(Menu.Entries.size(), Info.Menu.Entries.size());
    for (std::size_t Index = 0; Index < Menu.Entries.size(); ++Index) {
      const TButtonInfo &Mine = Menu.Entries[Index], &Its = Info.Menu.Entries[Index];
      EXPECT_EQ(Mine.ButtonType, Its.ButtonType);
      EXPECT_EQ(Mine.Top, Its.Top);
      EXPECT_EQ(Mine.Left, Its.Left);
      EXPECT_EQ(Mine.Width, Its.Width);
      EXPECT_EQ(Mine.Height, Its.Height);
      EXPECT_EQ(Mine.Caption, Its.Caption);
      EXPECT_EQ(Mine.Target, Its.Target);
      EXPECT_EQ(Mine.TargetNT, Its.TargetNT);
    }
  }
}

}  // namespace
