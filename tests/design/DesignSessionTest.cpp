// The designer's session on medium folders made here: opening each kind, edits that
// touch only their lines, saving whole or not at all, outside changes, chosen paths and
// findings.
#include <gtest/gtest.h>
#include <sys/stat.h>
#ifndef _WIN32
#include <unistd.h>
#endif

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "LoadFixture.h"
#include "PeWriters.h"
#include "PictureWriters.h"
#include "TestFiles.h"
#include "UDesignSession.h"
#include "UErrorCode.h"
#include "UMainFormInfo.h"
#include "USavedAsReport.h"

namespace {

namespace fs = std::filesystem;

// A clean menu as an author on Windows keeps it: CRLF, comments, a key the launcher does
// not read, and a caption in Windows-1252 ("Hilfe fuer alle" with a u-umlaut: 0xFC),
// which it names, so that lint has nothing to say.
const std::string CleanText =
    "; Our product's menu\r\n"
    "[MainForm]\r\n"
    "Caption=Setup\r\n"
    "BackGroundPic=\\back.png\r\n"
    "; the buttons\r\n"
    "ButtonCount=3\r\n"
    "Button1=2,10,10,100,30,Install,\\setup\\setup.exe\r\n"
    "Button2=3,50,10,130,30,Hilfe f\xFCr alle,\\readme.txt\r\n"
    "Button3=0,90,10,100,30,Exit\r\n"
    "Note=kept as written\r\n"
    "CodePage=1252\r\n";

// What the clean menu names, so that lint finds nothing wrong.
void WriteMediumFiles(const TTempFolder& Folder) {
  // The background the menu names: a 535 by 336 picture made by MakeQuadrants with four colours.
  WriteBytes(Folder / "back.png",
             EncodePng(MakeQuadrants(535, 336, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF})));
  // A signed Windows program, as lint asks of what a menu runs.
  WriteText(Folder / "setup/setup.exe", MakePeProgram({.Signature = CertificateEntry()}));
  // The document that Button2 opens.
  WriteText(Folder / "readme.txt", "Read me.\n");
}

// Reads the bytes unchanged, so comparisons see CRLF and code-page bytes exactly.
std::string TextOf(const std::string& Path) {
  const std::vector<uint8_t> Bytes = ReadBytes(Path);
  return std::string(Bytes.begin(), Bytes.end());
}

// Names at the folder's top level only, to show that a step added or removed no file beside the
// description.
std::set<std::string> NamesIn(const TTempFolder& Folder) {
  std::set<std::string> Names;
  for (const auto& Entry : fs::directory_iterator(Folder.Path()))
    Names.insert(Entry.path().filename().string());
  return Names;
}

// Splits after each '\n', keeping it and any '\r' before it; a last line without one runs to the
// end of the text. For example, "a\r\nb" gives "a\r\n" and "b", and empty text gives no lines.
std::vector<std::string> LinesOf(const std::string& Text) {
  std::vector<std::string> Lines;
  std::size_t Start = 0;
  while (Start < Text.size()) {
    std::size_t End = Text.find('\n', Start);
    if (End == std::string::npos) End = Text.size() - 1;
    Lines.push_back(Text.substr(Start, End + 1 - Start));
    Start = End + 1;
  }
  return Lines;
}

// The lines of After that differ from those of Before at the same place.
std::vector<std::string> ChangedLines(const std::string& Before, const std::string& After) {
  // Lines are paired by position. Appended lines all count, lines lost from the end are not
  // reported, and an inserted line would report each later line that then differs. The edits here
  // replace lines in place or add a section at the end, so a new [Style] section shows as "\r\n",
  // "[Style]\r\n" and its keys.
  const std::vector<std::string> Old = LinesOf(Before), New = LinesOf(After);
  std::vector<std::string> Changed;
  for (std::size_t Index = 0; Index < New.size(); ++Index)
    if (Index >= Old.size() || Old[Index] != New[Index]) Changed.push_back(New[Index]);
  return Changed;
}

// Equal when the caption, picture and entry count match and SameEntry holds for each pair in
// order.
bool SameAs(const TMainFormInfo& Info, const TDesignDocument& Document) {
  if (Info.Menu.Caption != Document.Caption || Info.Menu.BackGroundPic != Document.BackGroundPic ||
      Info.Menu.Entries.size() != Document.Entries.size())
    return false;
  for (std::size_t Index = 0; Index < Info.Menu.Entries.size(); ++Index)
    if (!SameEntry(Info.Menu.Entries[Index], Document.Entries[Index])) return false;
  return true;
}

// Returns false on any load code other than ecOk, as well as on a mismatch.
bool LoadsAs(const std::string& StoredFile, const TDesignDocument& Document) {
  TMainFormInfo Info;
  return Info.LoadInfo(StoredFile) == ecOk && SameAs(Info, Document);
}

// Each test has its own temporary folder as the medium, and a session not yet opened.
class TDesignSessionTest : public testing::Test {
 protected:
  TTempFolder Medium;
  TDesignSession Session;

  // The fatal assertion returns only from this helper. A caller that goes on after a failed open
  // is checking an unopened session.
  void OpenClean() {
    WriteMediumFiles(Medium);
    WriteText(Medium / "install.txt", CleanText);
    std::string Problem;
    ASSERT_TRUE(Session.Open(Medium.Path().string(), Problem)) << Problem;
  }
};

// --- Opening ---------------------------------------------------------------------------

struct TOpenCase {
  // One folder to open. ReadableFiles are written as text and StoredFiles with WriteStored. Opens
  // is the expected result, and CaptionOrProblem is the caption or a piece of the problem.
  const char* Name;
  std::vector<std::pair<std::string, std::string>> ReadableFiles;  // name, text
  std::vector<std::pair<std::string, std::string>> StoredFiles;    // written packed
  bool Opens;
  std::string CaptionOrProblem;  // the caption opened, or a part of the problem
};

// The readable text wins over a stored file (Setup, not Old), and names are found in any case. An
// empty folder and an empty text both open with no caption. A text with a byte order mark is
// refused, and "x" in an entry's second field, its top, is refused with ecBadButtonTop.
const TOpenCase OpenCases[] = {
    {"readable", {{"install.txt", CleanText}}, {}, true, "Setup"},
    {"readable in capitals", {{"INSTALL.TXT", CleanText}}, {}, true, "Setup"},
    {"readable before stored",
     {{"install.txt", CleanText}},
     {{"install.ini", "[MainForm]\r\nCaption=Old\r\n"}},
     true,
     "Setup"},
    {"stored only", {}, {{"install.ini", "[MainForm]\r\nCaption=Stored\r\n"}}, true, "Stored"},
    {"stored in capitals",
     {},
     {{"Install.INI", "[MainForm]\r\nCaption=Stored\r\n"}},
     true,
     "Stored"},
    {"neither", {}, {}, true, ""},
    {"empty readable", {{"install.txt", ""}}, {}, true, ""},
    {"readable with a byte order mark",
     {{"install.txt", "\xEF\xBB\xBF[MainForm]\r\nCaption=Setup\r\n"}},
     {},
     false,
     "byte order mark"},
    {"bad entry",
     {{"install.txt", "[MainForm]\r\nButtonCount=1\r\nButton1=2,x,10,100,30,Go,\\a.exe\r\n"}},
     {},
     false,
     "install.txt does not load: ecBadButtonTop"},
};

// Each case gets its own folder and session, so no case sees another's files.
TEST_F(TDesignSessionTest, OpensEachKindOfFolder) {
  for (const TOpenCase& Case : OpenCases) {
    SCOPED_TRACE(Case.Name);
    TTempFolder Folder;
    for (const auto& [Name, Text] : Case.ReadableFiles) WriteText(Folder / Name, Text);
    for (const auto& [Name, Text] : Case.StoredFiles) WriteStored(Folder / Name, Text);
    TDesignSession Opened;
    std::string Problem;
    // The problem is streamed so that a wrong refusal shows its reason.
    ASSERT_EQ(Opened.Open(Folder.Path().string(), Problem), Case.Opens) << Problem;
    if (Case.Opens)
      EXPECT_EQ(Opened.Model().Document().Caption, Case.CaptionOrProblem);
    else
      EXPECT_NE(Problem.find(Case.CaptionOrProblem), std::string::npos) << Problem;
  }
}

// A plain-text install.ini is refused as not stored, and a path that does not exist is refused as
// not a folder. After both, the session keeps the folder and text it had.
TEST_F(TDesignSessionTest, RefusesWhatIsNoDescriptionAndKeepsWhatItHad) {
  OpenClean();
  // Missing exists, but the "nothing" inside it is never made.
  TTempFolder Plain, Missing;
  WriteText(Plain / "install.ini", "[MainForm]\r\nCaption=Not packed\r\n");
  std::string Problem;
  EXPECT_FALSE(Session.Open(Plain.Path().string(), Problem));
  EXPECT_NE(Problem.find("not in stored form"), std::string::npos) << Problem;
  EXPECT_FALSE(Session.Open((Missing.Path() / "nothing").string(), Problem));
  EXPECT_NE(Problem.find("is not a folder"), std::string::npos) << Problem;
  EXPECT_EQ(Session.Folder(), Medium.Path().string());
  EXPECT_EQ(Session.TextBytes(), CleanText);
}

// Only the stored file is present, yet the text the session shows is CleanText byte for byte,
// comments and CRLF included.
TEST_F(TDesignSessionTest, StoredOnlyOpensAsItsText) {
  WriteStored(Medium / "install.ini", CleanText);
  std::string Problem;
  ASSERT_TRUE(Session.Open(Medium.Path().string(), Problem)) << Problem;
  EXPECT_EQ(Session.TextBytes(), CleanText);
}

// An empty folder opens as a new menu: no caption, picture or entries, and a text that starts with
// explaining comments. The title has no "*" while nothing is changed.
TEST_F(TDesignSessionTest, NewMenuExplainsItsFields) {
  std::string Problem;
  ASSERT_TRUE(Session.Open(Medium.Path().string(), Problem)) << Problem;
  const TDesignDocument& Document = Session.Model().Document();
  EXPECT_TRUE(Document.Caption.empty() && Document.BackGroundPic.empty() &&
              Document.Entries.empty());
  const std::string Text = Session.TextBytes();
  EXPECT_EQ(Text.front(), ';');
  EXPECT_NE(Text.find("Entry fields: kind, top, left"), std::string::npos);
  EXPECT_NE(Text.find("[MainForm]"), std::string::npos);
  EXPECT_EQ(Session.Title(), Medium.Path().string() + " - menu designer");
}

// --- The text --------------------------------------------------------------------------

TEST_F(TDesignSessionTest, EditsChangeOnlyTheirLines) {
  // A's line is Button1=2,10,10,...: kind 2, top 10, left 10. Moving right by 8 therefore changes
  // only the third field, to 18.
  OpenClean();
  Session.Model().Select(0, false);
  ASSERT_TRUE(Session.Model().MoveSelection(8, 0));
  EXPECT_EQ(ChangedLines(CleanText, Session.TextBytes()),
            std::vector<std::string>{"Button1=2,10,18,100,30,Install,\\setup\\setup.exe\r\n"});
  // The caption line changes as well; every other line stays as it was.
  ASSERT_TRUE(Session.Model().SetMenuCaption("New setup"));
  EXPECT_EQ(ChangedLines(CleanText, Session.TextBytes()),
            (std::vector<std::string>{"Caption=New setup\r\n",
                                      "Button1=2,10,18,100,30,Install,\\setup\\setup.exe\r\n"}));
  // The title is marked with "*" while there are unsaved edits.
  EXPECT_EQ(Session.Title(), "*" + Medium.Path().string() + " - menu designer");
  // Two undos bring the text back byte for byte, which shows each edit touched only its own lines.
  Session.Model().Undo();
  Session.Model().Undo();
  EXPECT_EQ(Session.TextBytes(), CleanText);
}

// The model takes a caption with a comma, but the session cannot write it into an entry line.
// Applying fails naming the comma and the text stays as it was. Saving fails with no file written,
// and the findings start with an error.
TEST_F(TDesignSessionTest, ValueThatCannotBeWrittenIsAProblem) {
  OpenClean();
  Session.Model().Select(0, false);
  ASSERT_TRUE(Session.Model().SetText(epCaption, "Install, then reboot"));
  std::string Problem;
  EXPECT_FALSE(Session.Apply(Problem));
  EXPECT_NE(Problem.find("comma"), std::string::npos) << Problem;
  EXPECT_EQ(Session.TextBytes(), CleanText);
  EXPECT_FALSE(Session.Save(Problem));
  EXPECT_EQ(TextOf(Medium / "install.txt"), CleanText);
  EXPECT_FALSE(fs::exists(Medium / "install.ini"));
  const std::vector<TLintFinding> Findings = Session.Findings();
  ASSERT_FALSE(Findings.empty());
  EXPECT_TRUE(Findings.front().IsError);
  // Problem still holds the last one: it must not stand in the way.
  Session.Model().Undo();
  // After the undo the model matches the text again.
  EXPECT_TRUE(Session.Apply(Problem)) << Problem;
}

// --- The properties panel's edits -------------------------------------------------------

// An edit as the properties panel asks it of the session, on the clean menu with
// Selected selected: made as one step named Step, changing the text's Changed lines;
// or refused with Refusal (the panel's message, whole) and nothing changed.
struct TPanelEditCase {
  const char* Name;
  std::vector<std::size_t> Selected;
  // Called on the session rather than its model, so a refused value is turned back before any step
  // is made.
  std::function<TEditOutcome(TDesignSession&)> Edit;
  std::string Refusal;  // "" for an edit that is made
  std::string Step;
  // The lines that differ from CleanText after the edit, in ChangedLines' positional sense.
  std::vector<std::string> Changed;
};

// Follows "entry N", with N counted from 1. When B and C are both given an empty caption, only B
// (number 2) has a path after its caption, so the refusal names entry 2.
const std::string CommaRefusal =
    " cannot be written: a caption or path holds a comma or a line break, or a caption or "
    "path is empty before another path";

// The UTF-8 hint is written as one code-page byte under CodePage=1252. Look keys go into a [Style]
// section added at the end, keyed by entry number, so two entries give FontSize1 and FontSize2. A
// caption for entries 0 and 2 rewrites Button1 and Button3.
const TPanelEditCase PanelEditCases[] = {
    {"menu caption",
     {},
     [](TDesignSession& Edited) { return Edited.SetMenuCaption("New setup"); },
     "",
     "Menu caption",
     {"Caption=New setup\r\n"}},
    {"picture",
     {},
     [](TDesignSession& Edited) { return Edited.SetBackGroundPic("\\pics\\back.png"); },
     "",
     "Picture",
     {"BackGroundPic=\\pics\\back.png\r\n"}},
    {"target",
     {0},
     [](TDesignSession& Edited) { return Edited.SetText(epTarget, "\\setup\\go.exe"); },
     "",
     "Target",
     {"Button1=2,10,10,100,30,Install,\\setup\\go.exe\r\n"}},
    {"hint in the code page",
     {0},
     [](TDesignSession& Edited) { return Edited.SetStyle(skHint, "F\xC3\xBCr alle"); },
     "",
     "Hint",
     {"\r\n", "[Style]\r\n", "Hint1=F\xFCr alle\r\n"}},
    {"caption of two",
     {0, 2},
     [](TDesignSession& Edited) { return Edited.SetText(epCaption, "Go"); },
     "",
     "Caption",
     {"Button1=2,10,10,100,30,Go,\\setup\\setup.exe\r\n", "Button3=0,90,10,100,30,Go\r\n"}},
    {"font size of two",
     {0, 1},
     [](TDesignSession& Edited) { return Edited.SetStyle(skFontSize, "12"); },
     "",
     "Font size",
     {"\r\n", "[Style]\r\n", "FontSize1=12\r\n", "FontSize2=12\r\n"}},
    {"caption with a comma",
     {0},
     [](TDesignSession& Edited) { return Edited.SetText(epCaption, "Install, then reboot"); },
     "entry 1" + CommaRefusal,
     "",
     {}},
    {"target with a comma",
     {1},
     [](TDesignSession& Edited) { return Edited.SetText(epTarget, "\\a,b.txt"); },
     "entry 2" + CommaRefusal,
     "",
     {}},
    {"empty caption before a path",
     {0},
     [](TDesignSession& Edited) { return Edited.SetText(epCaption, ""); },
     "entry 1" + CommaRefusal,
     "",
     {}},
    {"empty caption of two, one before a path",
     {1, 2},
     [](TDesignSession& Edited) { return Edited.SetText(epCaption, ""); },
     "entry 2" + CommaRefusal,
     "",
     {}},
    {"menu caption on two lines",
     {},
     [](TDesignSession& Edited) { return Edited.SetMenuCaption("Set\nup"); },
     "the caption cannot be written",
     "",
     {}},
    {"picture on two lines",
     {},
     [](TDesignSession& Edited) { return Edited.SetBackGroundPic("\\back\r\n.png"); },
     "the picture's path cannot be written",
     "",
     {}},
    {"a character the code page lacks",
     {},
     [](TDesignSession& Edited) { return Edited.SetMenuCaption("Setup \xD0\x96"); },
     "the description is written in Windows-1252 (CodePage=1252), which has no '\xD0\x96' (in "
     "'Setup \xD0\x96'); use another character, or convert the description to UTF-8 in a text "
     "editor",
     "",
     {}},
    {"hint on two lines",
     {0, 1},
     [](TDesignSession& Edited) { return Edited.SetStyle(skHint, "two\nlines"); },
     "entry 1's Hint holds a line break",
     "",
     {}},
    {"text colour that is none",
     {0},
     [](TDesignSession& Edited) { return Edited.SetStyle(skTextColor, "blue"); },
     "'blue' is not a colour: # and six hexadecimal digits",
     "",
     {}},
    {"font size out of range",
     {0},
     [](TDesignSession& Edited) { return Edited.SetStyle(skFontSize, "500"); },
     "'500' is not a font size from " + std::to_string(MinFontSize) + " to " +
         std::to_string(MaxFontSize),
     "",
     {}},
};

// A refused edit leaves no trace: the text, the history and what Redo would do again
// stay as they were, so the field goes back to its last good value.
TEST_F(TDesignSessionTest, PanelEditsAreMadeAsOneStepOrRefusedWithTheReason) {
  // Each case reopens the clean folder; OpenClean rewrites its files first, so no earlier case's
  // edits remain.
  for (const TPanelEditCase& Case : PanelEditCases) {
    SCOPED_TRACE(Case.Name);
    OpenClean();
    // One move of all entries is made and undone so that Redo holds a "Move" step. A refused edit
    // must leave that step in place.
    Session.Model().SelectAll();
    ASSERT_TRUE(Session.Model().MoveSelection(1, 0));
    Session.Model().Undo();
    // Then only the case's entries are selected.
    Session.Model().ClearSelection();
    for (std::size_t Index : Case.Selected) Session.Model().Select(Index, true);

    const TEditOutcome Outcome = Case.Edit(Session);
    EXPECT_EQ(Outcome.Refusal, Case.Refusal);
    // Made is true exactly when no refusal is given.
    EXPECT_EQ(Outcome.Made, Case.Refusal.empty());
    if (!Case.Refusal.empty()) {
      // A refusal leaves the text, the empty undo history and the pending redo as they were, and
      // the session still applies.
      EXPECT_EQ(Session.TextBytes(), CleanText);
      EXPECT_FALSE(Session.Model().CanUndo());
      EXPECT_EQ(Session.Model().RedoName(), "Move");
      std::string Problem;
      EXPECT_TRUE(Session.Apply(Problem)) << Problem;
      continue;
    }
    EXPECT_EQ(ChangedLines(CleanText, Session.TextBytes()), Case.Changed);
    EXPECT_EQ(Session.Model().UndoName(), Case.Step);
    // A made edit is one step: one undo restores CleanText and empties the history.
    Session.Model().Undo();
    EXPECT_EQ(Session.TextBytes(), CleanText);
    EXPECT_FALSE(Session.Model().CanUndo());
  }
}

// The look's keys go into [Style] under the entry's number, made at the end where the
// text has none; undoing takes the lines away again, and the saved menu loads with them.
TEST_F(TDesignSessionTest, LookIsSavedInItsOwnSectionAndLoadsBack) {
  // B is entry 1 here and number 2 in the keys.
  OpenClean();
  Session.Model().Select(1, false);
  ASSERT_TRUE(Session.Model().SetStyle(skHint, "Opens the help"));
  ASSERT_TRUE(Session.Model().SetStyle(skPicture, "\\buttons\\help.png"));
  // The colour is written upper-cased, as TextColor2=#1F3A93.
  ASSERT_TRUE(Session.Model().SetStyle(skTextColor, "#1f3a93"));
  // The clean text has no [Style], so a blank line, the header and the three keys are added after
  // its last line.
  EXPECT_EQ(
      ChangedLines(CleanText, Session.TextBytes()),
      (std::vector<std::string>{"\r\n", "[Style]\r\n", "Hint2=Opens the help\r\n",
                                "Picture2=\\buttons\\help.png\r\n", "TextColor2=#1F3A93\r\n"}));
  // Three undos remove the keys and the section they made.
  for (int Step = 0; Step < 3; ++Step) Session.Model().Undo();
  EXPECT_EQ(Session.TextBytes(), CleanText);
  for (int Step = 0; Step < 3; ++Step) Session.Model().Redo();
  std::string Problem;
  // Redone and saved, install.ini must load with the same look for entry 1, and with the colour as
  // the number 0x1F3A93.
  ASSERT_TRUE(Session.Save(Problem)) << Problem;
  TMainFormInfo Saved;
  ASSERT_EQ(Saved.LoadInfo(Medium / "install.ini"), ecOk);
  ASSERT_EQ(Saved.Menu.Entries.size(), 3u);
  EXPECT_TRUE(SameStyle(Saved.Menu.Entries[1].Style, Session.Model().Document().Entries[1].Style));
  EXPECT_EQ(Saved.Menu.Entries[1].Style.Hint, "Opens the help");
  EXPECT_EQ(Saved.Menu.Entries[1].Style.TextColor, 0x1F3A93);

  // Opening the saved folder reads the look back from the text.
  TDesignSession Reopened;
  ASSERT_TRUE(Reopened.Open(Medium.Path().string(), Problem)) << Problem;
  EXPECT_EQ(Reopened.Model().Document().Entries[1].Style.Picture, "\\buttons\\help.png");
  Reopened.Model().Select(1, false);
  // Clearing the hint removes its Hint2 line.
  ASSERT_TRUE(Reopened.Model().SetStyle(skHint, ""));
  EXPECT_EQ(Reopened.TextBytes().find("Hint2="), std::string::npos);
}

// A hint in a code page is written in it; one with a line break cannot be written.
TEST_F(TDesignSessionTest, HintIsWrittenInTheCodePageOrRefused) {
  // A hint given in UTF-8 is written as the code page's byte.
  OpenClean();
  Session.Model().Select(0, false);
  ASSERT_TRUE(Session.Model().SetStyle(skHint, "F\xC3\xBCr alle"));
  EXPECT_NE(Session.TextBytes().find("Hint1=F\xFCr alle\r\n"), std::string::npos);
  // The model takes a hint with a line break; only applying the text refuses it, naming Hint.
  ASSERT_TRUE(Session.Model().SetStyle(skHint, "two\nlines"));
  std::string Problem;
  EXPECT_FALSE(Session.Apply(Problem));
  EXPECT_NE(Problem.find("Hint"), std::string::npos) << Problem;
}

// A description in a code page: the designer shows its texts in UTF-8 and writes the lines
// it changes back in that code page, every other line byte for byte; a character the
// code page lacks is refused with the reason.
TEST_F(TDesignSessionTest, TextInACodePageIsEditedInItsCodePage) {
  // The same caption as it sits in the text and as the designer must show it after opening.
  const std::string Install = "\xD3\xF1\xF2\xE0\xED\xEE\xE2\xEA\xE0";  // Windows-1251
  const std::string InstallUtf8 =
      "\xD0\xA3\xD1\x81\xD1\x82\xD0\xB0\xD0\xBD\xD0\xBE\xD0\xB2\xD0\xBA\xD0\xB0";
  // CodePage comes before Caption here and the lines end in CRLF. The comment and Button2's
  // caption are in the same code page.
  const std::string Text =
      "; \xCC\xE5\xED\xFE\r\n[MainForm]\r\nCodePage=1251\r\nCaption=" + Install +
      "\r\nBackGroundPic=\\back.png\r\nButtonCount=2\r\n" + "Button1=2,10,10,100,30," + Install +
      ",\\setup\\setup.exe\r\n" + "Button2=0,90,10,100,30,\xC2\xFB\xF5\xEE\xE4\r\n";
  WriteMediumFiles(Medium);
  WriteText(Medium / "install.txt", Text);
  std::string Problem;
  ASSERT_TRUE(Session.Open(Medium.Path().string(), Problem)) << Problem;
  // The model holds the texts in UTF-8.
  EXPECT_EQ(Session.Model().Document().Caption, InstallUtf8);
  ASSERT_EQ(Session.Model().Document().Entries.size(), 2u);
  EXPECT_EQ(Session.Model().Document().Entries[1].Caption,
            "\xD0\x92\xD1\x8B\xD1\x85\xD0\xBE\xD0\xB4");
  // Opening changes no byte of the text.
  EXPECT_EQ(Session.TextBytes(), Text);

  Session.Model().Select(0, false);
  // Moving Button1 right by 8 changes its left field from 10 to 18.
  ASSERT_TRUE(Session.Model().MoveSelection(8, 0));
  ASSERT_TRUE(Session.Model().SetMenuCaption(InstallUtf8 + " 2"));
  // Only the two edited lines differ in install.txt, written back in the code page; the comment
  // and Button2 keep their bytes.
  ASSERT_TRUE(Session.Save(Problem)) << Problem;
  EXPECT_EQ(
      ChangedLines(Text, TextOf(Medium / "install.txt")),
      (std::vector<std::string>{"Caption=" + Install + " 2\r\n",
                                "Button1=2,10,18,100,30," + Install + ",\\setup\\setup.exe\r\n"}));
  // The stored install.ini written by the save matches the model.
  EXPECT_TRUE(LoadsAs(Medium / "install.ini", Session.Model().Document()));

  // A caption with a character that Windows-1251 lacks: the model takes it, but applying and
  // saving are refused with the reason.
  ASSERT_TRUE(Session.Model().SetMenuCaption("Caf\xC3\xA9"));
  EXPECT_FALSE(Session.Apply(Problem));
  EXPECT_NE(Problem.find("Windows-1251 (CodePage=1251), which has no '\xC3\xA9'"),
            std::string::npos)
      << Problem;
  EXPECT_FALSE(Session.Save(Problem));
}

// --- The stored form and saving --------------------------------------------------------

// The menu as it stands is packed, drawn and checked in memory: no file is written,
// neither in the temporary folder nor beside the author's.
TEST_F(TDesignSessionTest, StoredBytesLoadAndNothingIsWritten) {
  OpenClean();
  const TTempFolder Temporary;
  const TScopedTmpDir TmpDir(Temporary.Path().string());
  // The folder's names before packing and linting, compared at the end.
  const std::set<std::string> Before = NamesIn(Medium);
  Session.Model().Select(2, false);
  // Deleting C makes the menu in memory differ from the files on disk.
  ASSERT_TRUE(Session.Model().DeleteSelection());
  const std::vector<uint8_t> Stored = Session.StoredBytes();
  TMainFormInfo Info;
  // The packed bytes load back as the model's menu.
  ASSERT_EQ(Info.LoadStored(Stored, ""), ecOk);
  EXPECT_TRUE(SameAs(Info, Session.Model().Document()));
  // Linting the menu in memory must write nothing either.
  Session.Findings();
  EXPECT_EQ(NamesIn(Temporary), std::set<std::string>{});
  EXPECT_EQ(NamesIn(Medium), Before);
}

// Saving writes install.txt and install.ini together, and both load and lint with no finding.
TEST_F(TDesignSessionTest, SaveWritesBothThatLoadAndLintClean) {
  OpenClean();
  // install.ini is missing, which is no fault: medium and preview pack install.txt.
  EXPECT_TRUE(LintMedium(Medium.Path().string()).empty());
  Session.Model().Select(1, false);
  // B's top moves from 50 to 60, the second field of Button2's line.
  ASSERT_TRUE(Session.Model().MoveSelection(0, 10));
  std::string Problem;
  ASSERT_TRUE(Session.Save(Problem)) << Problem;
  // A successful save clears the modified mark.
  EXPECT_FALSE(Session.Model().IsModified());
  EXPECT_EQ(TextOf(Medium / "install.txt"), Session.TextBytes());
  EXPECT_EQ(ChangedLines(CleanText, TextOf(Medium / "install.txt")),
            std::vector<std::string>{"Button2=3,60,10,130,30,Hilfe f\xFCr alle,\\readme.txt\r\n"});
  // The stored install.ini written by the save loads as the model.
  EXPECT_TRUE(LoadsAs(Medium / "install.ini", Session.Model().Document()));
  // Each lint finding for the saved folder fails the test, with where it is.
  for (const TLintFinding& Finding : LintMedium(Medium.Path().string()))
    ADD_FAILURE() << Finding.Where() << ": " << Finding.Text;
  EXPECT_TRUE(Session.Findings().empty());
  // Exactly the medium's files plus the two descriptions: the save leaves no other file behind.
  EXPECT_EQ(NamesIn(Medium), (std::set<std::string>{"back.png", "install.ini", "install.txt",
                                                    "readme.txt", "setup"}));
}

// Only the stored INSTALL.INI exists at first. Saving writes a new install.txt and replaces the
// stored file under the name it was found with.
TEST_F(TDesignSessionTest, SaveKeepsTheNamesFoundAndAddsTheReadableText) {
  WriteMediumFiles(Medium);
  WriteStored(Medium / "INSTALL.INI", CleanText);
  std::string Problem;
  ASSERT_TRUE(Session.Open(Medium.Path().string(), Problem)) << Problem;
  ASSERT_TRUE(Session.Save(Problem)) << Problem;
  EXPECT_EQ(TextOf(Medium / "install.txt"), CleanText);
  EXPECT_TRUE(LoadsAs(Medium / "INSTALL.INI", Session.Model().Document()));
  // As the folder lists it: a file system that ignores case finds install.ini too.
  EXPECT_EQ(NamesIn(Medium).count("install.ini"), 0u);
  EXPECT_EQ(NamesIn(Medium).count("INSTALL.INI"), 1u);
}

// The new menu's text starts with the explaining comment and holds the edited caption.
TEST_F(TDesignSessionTest, NewMenuSavesAReadableTextThatLoads) {
  WriteMediumFiles(Medium);
  std::string Problem;
  ASSERT_TRUE(Session.Open(Medium.Path().string(), Problem)) << Problem;
  ASSERT_TRUE(Session.Model().SetMenuCaption("Fresh"));
  ASSERT_TRUE(Session.Model().SetBackGroundPic("\\back.png"));
  ASSERT_TRUE(Session.Model().AddPushButton());
  ASSERT_TRUE(Session.Save(Problem)) << Problem;
  const std::string Text = TextOf(Medium / "install.txt");
  EXPECT_EQ(Text.front(), ';');
  EXPECT_NE(Text.find("Caption=Fresh\r\n"), std::string::npos) << Text;
  EXPECT_TRUE(LoadsAs(Medium / "install.ini", Session.Model().Document()));
}

// A save made impossible by Break must fail and give a reason. It must also leave the folder's
// files and the model's unsaved mark as they were.
TEST_F(TDesignSessionTest, FailedSaveLeavesTheFolderAsItWas) {
  struct TFailure {
    const char* Name;
    void (*Break)(const TTempFolder&);
    // Puts the folder back after the checks.
    void (*Mend)(const TTempFolder&);
  };
  // A folder where install.ini would be written and, where folders keep permissions, a folder made
  // read-only.
  const TFailure Failures[] = {
      {"a folder where install.ini goes",
       [](const TTempFolder& Folder) { fs::create_directory(Folder / "install.ini"); },
       [](const TTempFolder&) {}},
#ifndef _WIN32  // Windows keeps no permissions on folders
      {"a read-only folder", [](const TTempFolder& Folder) { chmod(Folder.Path().c_str(), 0555); },
       [](const TTempFolder& Folder) { chmod(Folder.Path().c_str(), 0755); }},
#endif
  };
  for (const TFailure& Failure : Failures) {
    SCOPED_TRACE(Failure.Name);
#ifndef _WIN32
    // The owner's permissions do not hold for root.
    if (geteuid() == 0 && std::string(Failure.Name) == "a read-only folder") continue;
#endif
    // A folder of its own for each failure, holding only the clean text.
    TTempFolder Folder;
    WriteText(Folder / "install.txt", CleanText);
    TDesignSession Opened;
    std::string Problem;
    ASSERT_TRUE(Opened.Open(Folder.Path().string(), Problem)) << Problem;
    // An edit, so that there is something to save.
    ASSERT_TRUE(Opened.Model().SetMenuCaption("Changed"));
    Failure.Break(Folder);
    // Taken after Break, so the folder it made counts as already present.
    const std::set<std::string> Before = NamesIn(Folder);
    EXPECT_FALSE(Opened.Save(Problem));
    EXPECT_FALSE(Problem.empty());
    // The failed save neither leaves a new file behind nor removes one.
    EXPECT_EQ(NamesIn(Folder), Before);
    EXPECT_EQ(TextOf(Folder / "install.txt"), CleanText);
    // The model still has its unsaved edit.
    EXPECT_TRUE(Opened.Model().IsModified());
    Failure.Mend(Folder);
  }
}

// Saved as another folder's menu: the text with its edits goes there, with install.ini,
// replacing the description there; the session goes on in that folder, the first one
// as it was.
TEST_F(TDesignSessionTest, SaveAsWritesTheMenuIntoAnotherFolderAndGoesOnThere) {
  // Other already holds a stored description under INSTALL.INI, so HoldsDescription sees it.
  OpenClean();
  TTempFolder Other;
  WriteStored(Other / "INSTALL.INI", "[MainForm]\r\nCaption=Old\r\n");
  EXPECT_TRUE(TDesignSession::HoldsDescription(Other.Path().string()));
  ASSERT_TRUE(Session.Model().SetMenuCaption("Copied"));
  // The text with the edit, to compare with what lands in Other.
  const std::string Text = Session.TextBytes();
  std::string Problem;
  ASSERT_TRUE(Session.SaveAs(Other.Path().string(), Problem)) << Problem;
  // The session now works in Other, is unmodified and sees no change on disk there.
  EXPECT_EQ(Session.Folder(), Other.Path().string());
  EXPECT_FALSE(Session.Model().IsModified());
  EXPECT_FALSE(Session.ChangedOnDisk());
  EXPECT_EQ(TextOf(Other / "install.txt"), Text);
  // The stored file is written under the INSTALL.INI name found there.
  EXPECT_TRUE(LoadsAs(Other / "INSTALL.INI", Session.Model().Document()));
  // The first folder keeps its text and gets no install.ini.
  EXPECT_EQ(TextOf(Medium / "install.txt"), CleanText);
  EXPECT_FALSE(fs::exists(Medium / "install.ini"));

  // A Save As to a path that does not exist fails, and the session stays in Other.
  EXPECT_FALSE(Session.SaveAs((Other / "gone").c_str(), Problem));
  EXPECT_NE(Problem.find("is not a folder"), std::string::npos) << Problem;
  EXPECT_EQ(Session.Folder(), Other.Path().string());
}

// Neither an empty folder nor one holding another file has a description; install.txt counts in
// mixed case.
TEST_F(TDesignSessionTest, HoldsDescriptionSeesEitherFileInAnyCase) {
  TTempFolder Folder;
  EXPECT_FALSE(TDesignSession::HoldsDescription(Folder.Path().string()));
  WriteText(Folder / "setup.sh", "#!/bin/sh\n");
  EXPECT_FALSE(TDesignSession::HoldsDescription(Folder.Path().string()));
  WriteText(Folder / "Install.Txt", CleanText);
  EXPECT_TRUE(TDesignSession::HoldsDescription(Folder.Path().string()));
}

// Outside writes to install.txt, a rewritten install.ini and its removal are all seen. Saving or
// reopening takes the files as they now are.
TEST_F(TDesignSessionTest, ChangedOnDiskSeesOutsideWrites) {
  OpenClean();
  EXPECT_FALSE(Session.ChangedOnDisk());
  WriteText(Medium / "install.txt", CleanText + "; touched\r\n");
  EXPECT_TRUE(Session.ChangedOnDisk());
  std::string Problem;
  // The save writes both files, so install.ini exists from here on.
  ASSERT_TRUE(Session.Save(Problem)) << Problem;
  EXPECT_FALSE(Session.ChangedOnDisk());
  WriteStored(Medium / "install.ini", CleanText + "; packed by hand\r\n");
  EXPECT_TRUE(Session.ChangedOnDisk());
  ASSERT_TRUE(Session.Open(Medium.Path().string(), Problem)) << Problem;
  EXPECT_FALSE(Session.ChangedOnDisk());
  // Removing the stored file that the save wrote is seen as a change.
  fs::remove(Medium / "install.ini");
  EXPECT_TRUE(Session.ChangedOnDisk());
}

// --- Paths and findings ----------------------------------------------------------------

TEST_F(TDesignSessionTest, ChosenFilesBecomeDescriptionPaths) {
  // A chosen file inside the medium becomes a backslash path from its root. One outside is
  // refused, including one reached through a link or "..".
  OpenClean();
  TTempFolder Outside;
  // A file outside the medium, to be chosen from there.
  WriteText(Outside / "elsewhere.exe", "MZ");
#ifndef _WIN32  // links are resolved first; Wine makes none
  // link-out leads out of the medium, and link-in leads to its setup folder.
  fs::create_directory_symlink(Outside.Path(), Medium.Path() / "link-out");
  fs::create_symlink(Medium.Path() / "setup", Medium.Path() / "link-in");
#endif
  const std::string Root = Medium.Path().string();
  struct TPathCase {
    std::string Chosen;
    std::string Path;  // "" when refused
  };
  // Inside: a file, one reached through "..", and one reached through link-in all resolve to
  // backslash paths. Refused: a file through link-out, one up past the root, an absolute path
  // elsewhere, and the root itself.
  const TPathCase Cases[] = {
      {Root + "/setup/setup.exe", "\\setup\\setup.exe"},
      {Root + "/readme.txt", "\\readme.txt"},
      {Root + "/setup/../readme.txt", "\\readme.txt"},
#ifndef _WIN32
      {Root + "/link-in/setup.exe", "\\setup\\setup.exe"},
      {Root + "/link-out/elsewhere.exe", ""},
#endif
      {Root + "/../" + Outside.Path().filename().string() + "/elsewhere.exe", ""},
      {Outside / "elsewhere.exe", ""},
      {Root, ""},
  };
  for (const TPathCase& Case : Cases) {
    SCOPED_TRACE(Case.Chosen);
    // Path starts as "unchanged" and is checked only when the path is taken.
    std::string Path = "unchanged", Problem;
    const bool Taken = Session.DescriptionPath(Case.Chosen, Path, Problem);
    EXPECT_EQ(Taken, !Case.Path.empty()) << Problem;
    if (Taken)
      EXPECT_EQ(Path, Case.Path);
    else
      EXPECT_NE(Problem.find("not in the medium's folder"), std::string::npos) << Problem;
  }
  // Relative choices resolve from the current directory, here setup, so "../readme.txt" is
  // \readme.txt.
  TCurrentDirectory InMedium(Root + "/setup");
  std::string Path, Problem;
  ASSERT_TRUE(Session.DescriptionPath("../readme.txt", Path, Problem)) << Problem;
  EXPECT_EQ(Path, "\\readme.txt");
}

// Findings carry the key, the entry's index, the file and its line.
TEST_F(TDesignSessionTest, FindingsNameTheirEntries) {
  WriteMediumFiles(Medium);
  // Numbered with a gap: Button4 is the second entry; its document is missing.
  WriteText(Medium / "install.txt",
            "[MainForm]\r\nCaption=Gaps\r\nBackGroundPic=\\missing.png\r\nButtonCount=4\r\n"
            "Button1=2,10,10,100,30,Install,\\setup\\setup.exe\r\n"
            "Button4=3,50,10,100,30,Read,\\gone.txt\r\n");
  std::string Problem;
  ASSERT_TRUE(Session.Open(Medium.Path().string(), Problem)) << Problem;
  // Find captures Findings by reference, so once Findings is reassigned below it searches the new
  // findings.
  std::vector<TLintFinding> Findings = Session.Findings();
  auto Find = [&Findings](const std::string& Part) {
    return std::find_if(Findings.begin(), Findings.end(), [&Part](const TLintFinding& Found) {
      return Found.Text.find(Part) != std::string::npos;
    });
  };
  auto Gone = Find("gone.txt"), Picture = Find("missing.png");
  ASSERT_NE(Gone, Findings.end());
  EXPECT_EQ(Gone->Key, "Button4");
  EXPECT_EQ(Gone->Entry, std::optional<std::size_t>(1));
  EXPECT_EQ(Gone->File, "install.txt");
  EXPECT_EQ(Gone->Line, 6u);
  ASSERT_NE(Picture, Findings.end());
  // The picture belongs to the menu and to no entry.
  EXPECT_EQ(Picture->Entry, std::nullopt);

  // The menu as it stands: once the entry is first, so is its finding.
  ASSERT_TRUE(Session.Model().MoveEntry(1, 0));
  Findings = Session.Findings();
  Gone = Find("gone.txt");
  ASSERT_NE(Gone, Findings.end());
  EXPECT_EQ(Gone->Entry, std::optional<std::size_t>(0));
  EXPECT_EQ(Session.Model().Document().Entries[0].Target, "\\gone.txt");
}

// --- Languages -------------------------------------------------------------------------

// The clean menu in German, laid out as the default one; one in French on disk, stored
// only.
const std::string GermanText =
    "[MainForm]\r\n"
    "Caption=Einrichtung\r\n"
    "BackGroundPic=\\back.png\r\n"
    "ButtonCount=3\r\n"
    "Button1=2,10,10,100,30,Installieren,\\setup\\setup.exe\r\n"
    "Button2=3,50,10,130,30,Hilfe,\\readme.txt\r\n"
    "Button3=0,90,10,100,30,Ende\r\n";

// Adds a German text and a French stored file beside the default.
class TDesignLanguagesTest : public TDesignSessionTest {
 protected:
  // OpenClean comes last, so the language files are already there when the folder is opened.
  void OpenWithLanguages() {
    WriteText(Medium / "install.de.txt", GermanText);
    WriteStored(Medium / "install.fr.ini", "[MainForm]\r\nCaption=Menu\r\n");
    OpenClean();
  }
  // EXPECT records a failure together with its problem, while the returned result lets the caller
  // ASSERT.
  bool Choose(const std::string& Tag) {
    std::string Problem;
    const bool Chosen = Session.ChooseLanguage(Tag, Problem);
    EXPECT_TRUE(Chosen) << Problem;
    return Chosen;
  }
  // The findings' texts that say where the layout differs.
  std::vector<std::string> LayoutTexts() {
    // Keeps only the texts holding " where install.txt", each prefixed with where it is.
    std::vector<std::string> Texts;
    for (const TLintFinding& Found : Session.Findings())
      if (Found.Text.find(" where install.txt") != std::string::npos)
        Texts.push_back(Found.Where() + ": " + Found.Text);
    return Texts;
  }
};

TEST_F(TDesignLanguagesTest, EachLanguageKeepsItsOwnEditsAndHistory) {
  OpenWithLanguages();
  // The default is "" and comes first, followed by the languages found.
  EXPECT_EQ(Session.Languages(), (std::vector<std::string>{"", "de", "fr"}));
  ASSERT_TRUE(Session.Model().SetMenuCaption("Setup 2"));
  // Switching language keeps the same model object, so its address is compared.
  TDesignModel* const Model = &Session.Model();
  ASSERT_TRUE(Choose("de"));
  EXPECT_EQ(&Session.Model(), Model) << "a view keeps the model it was given";
  EXPECT_EQ(Session.Language(), "de");
  EXPECT_EQ(Session.Model().Document().Caption, "Einrichtung");
  // German starts with its own empty history.
  EXPECT_FALSE(Session.Model().CanUndo());
  // The default's unsaved caption keeps the session modified.
  EXPECT_TRUE(Session.IsModified()) << "the default's edit is still unsaved";
  EXPECT_EQ(Session.Title().substr(0, 1), "*");
  // The title names the language shown.
  EXPECT_NE(Session.Title().find("[de]"), std::string::npos) << Session.Title();
  ASSERT_TRUE(Session.Model().SetMenuCaption("Einrichtung 2"));

  ASSERT_TRUE(Choose("fr"));
  EXPECT_EQ(Session.Model().Document().Caption, "Menu");
  // Back on the default, its edit and its history are kept.
  ASSERT_TRUE(Choose(""));
  EXPECT_EQ(Session.Model().Document().Caption, "Setup 2");
  EXPECT_EQ(Session.Model().UndoName(), "Menu caption") << Session.Model().UndoName();
  // The default's caption is undone to Setup.
  ASSERT_TRUE(Session.Model().Undo());
  EXPECT_EQ(Session.Model().Document().Caption, "Setup");
  // German kept its edit across the switches.
  ASSERT_TRUE(Choose("de"));
  EXPECT_EQ(Session.Model().Document().Caption, "Einrichtung 2");

  // Saving writes every language that changed, and only those.
  std::string Problem;
  // The save writes German's text and its stored file; French, unchanged, gets no text file.
  ASSERT_TRUE(Session.Save(Problem)) << Problem;
  EXPECT_FALSE(Session.IsModified());
  EXPECT_TRUE(LoadsAs(Medium / "install.de.ini", Session.Model().Document()));
  EXPECT_NE(TextOf(Medium / "install.de.txt").find("Caption=Einrichtung 2\r\n"), std::string::npos);
  EXPECT_FALSE(fs::exists(Medium / "install.fr.txt"));
  // The language shown stays German after the save.
  EXPECT_EQ(Session.Language(), "de");
}

TEST_F(TDesignLanguagesTest, NewLanguageIsACopyOfTheDefaultSavedBesideIt) {
  OpenWithLanguages();
  ASSERT_TRUE(Session.Model().SetMenuCaption("Setup 2"));
  ASSERT_TRUE(Choose("fr"));
  std::string Problem;
  // The tag is taken in lower case. The new menu is the default as edited, not the French one
  // shown.
  ASSERT_TRUE(Session.AddLanguage("PT-BR", Problem)) << Problem;
  EXPECT_EQ(Session.Language(), "pt-br");
  EXPECT_EQ(Session.Model().Document().Caption, "Setup 2") << "the default as it stands";
  EXPECT_EQ(Session.Languages(), (std::vector<std::string>{"", "de", "fr", "pt-br"}));
  EXPECT_TRUE(Session.IsModified());
  // As a copy of the default, the new menu lays out alike, so no layout finding appears.
  EXPECT_TRUE(LayoutTexts().empty());

  // Refused: a language already there, an empty tag, an underscore, a slash, ".." and a space.
  for (const char* Refused : {"de", "", "de_DE", "x/y", "..", "english language"}) {
    EXPECT_FALSE(Session.AddLanguage(Refused, Problem)) << Refused;
    EXPECT_FALSE(Problem.empty());
  }
  // A refused tag leaves the shown language as it was.
  EXPECT_EQ(Session.Language(), "pt-br");

  ASSERT_TRUE(Session.Model().SetMenuCaption("Instalar"));
  ASSERT_TRUE(Session.Save(Problem)) << Problem;
  EXPECT_FALSE(Session.IsModified());
  // The comments and the code page of the default's text come along.
  const std::string Saved = TextOf(Medium / "install.pt-br.txt");
  // rfind from 0 is a starts-with test: the default's leading comment is copied.
  EXPECT_EQ(Saved.rfind("; Our product's menu\r\n", 0), 0u) << Saved;
  EXPECT_NE(Saved.find("Caption=Instalar\r\n"), std::string::npos);
  // The code-page bytes of the default's Button2 caption come along.
  EXPECT_NE(Saved.find("Hilfe f\xFCr alle"), std::string::npos);
  EXPECT_TRUE(LoadsAs(Medium / "install.pt-br.ini", Session.Model().Document()));
  // Saving also writes the default's edited caption.
  EXPECT_NE(TextOf(Medium / "install.txt").find("Caption=Setup 2\r\n"), std::string::npos);
}

TEST_F(TDesignLanguagesTest, LanguageThatDoesNotLoadKeepsTheOneEdited) {
  // A German text whose entry does not load.
  WriteText(Medium / "install.de.txt", "[MainForm]\r\nButtonCount=1\r\nButton1=2,x\r\n");
  OpenClean();
  std::string Problem;
  // Choosing it fails naming the file, and the default stays shown.
  EXPECT_FALSE(Session.ChooseLanguage("de", Problem));
  EXPECT_NE(Problem.find("install.de.txt does not load"), std::string::npos) << Problem;
  EXPECT_EQ(Session.Language(), "");
  EXPECT_EQ(Session.Model().Document().Caption, "Setup");
}

// The designer says where a language's menu is laid out otherwise than the default's as
// it stands, at the language's entries, and the default's own findings say nothing of it.
TEST_F(TDesignLanguagesTest, LayoutThatDiffersFromTheDefaultIsAFinding) {
  OpenWithLanguages();
  ASSERT_TRUE(Choose("de"));
  // The German text lays out like the clean default, so there is no layout finding.
  EXPECT_TRUE(LayoutTexts().empty());
  ASSERT_TRUE(Choose(""));
  // B is selected, moved 4 right (left 10 to 14) and deleted, leaving the default with two
  // controls.
  Session.Model().Select(1, false);
  ASSERT_TRUE(Session.Model().MoveSelection(4, 0));
  ASSERT_TRUE(Session.Model().DeleteSelection());
  // The default's own findings say nothing of the layout.
  EXPECT_TRUE(LayoutTexts().empty());
  ASSERT_TRUE(Choose("de"));
  // German has 3 controls. Its Button2 (kind 3) is compared with the default's Button2, which
  // after the delete is the former Button3 (kind 0).
  EXPECT_EQ(LayoutTexts(),
            (std::vector<std::string>{
                "install.de.txt: the menu has 3 controls where install.txt has 2: each "
                "language's menu should offer the same controls",
                "install.de.txt: Button2: is a push button that opens a document (kind 3) where "
                "install.txt's Button2 is a push button that closes the menu (kind 0)"}));
  // Any finding keyed Button2 belongs to German's entry at index 1.
  for (const TLintFinding& Found : Session.Findings())
    EXPECT_TRUE(Found.Key != "Button2" || Found.Entry == std::optional<std::size_t>(1))
        << Found.Text;

  ASSERT_TRUE(Choose(""));
  // Undoing the delete brings B back with its moved left of 14, so German's Button2 now differs
  // only in its left, 10 against 14.
  ASSERT_TRUE(Session.Model().Undo());
  ASSERT_TRUE(Choose("de"));
  EXPECT_EQ(LayoutTexts(), (std::vector<std::string>{
                               "install.de.txt: Button2: is at left 10, top 50, 130 x 30 where "
                               "install.txt's Button2 is at left 14, top 50, 130 x 30: each "
                               "language's menu should lay out its controls alike"}));
}

// Saved as another folder's menu, every language goes along, those never opened too.
TEST_F(TDesignLanguagesTest, SaveAsTakesEveryLanguage) {
  OpenWithLanguages();
  ASSERT_TRUE(Choose("de"));
  // Only German is edited.
  ASSERT_TRUE(Session.Model().SetMenuCaption("Neu"));
  TTempFolder Other;
  std::string Problem;
  ASSERT_TRUE(Session.SaveAs(Other.Path().string(), Problem)) << Problem;
  EXPECT_EQ(Session.Language(), "de");
  EXPECT_FALSE(Session.IsModified());
  // The default, German and the never-opened French are each written as a text and a stored file.
  for (const char* Name : {"install.txt", "install.ini", "install.de.txt", "install.de.ini",
                           "install.fr.txt", "install.fr.ini"})
    EXPECT_TRUE(fs::exists(Other / Name)) << Name;
  // The stored German file holds the edit.
  EXPECT_TRUE(LoadsAs(Other / "install.de.ini", Session.Model().Document()));
  // The first folder's German text is untouched.
  EXPECT_EQ(TextOf(Medium / "install.de.txt"), GermanText);
}

// Saved as another folder's menu, the pictures of every language that it lacks come
// along, folders and all; one there already is kept, and programs and documents stay.
TEST_F(TDesignLanguagesTest, SaveAsCopiesThePicturesTheFolderLacks) {
  std::string German = GermanText;
  // "\\back.png" is 9 characters long; it is replaced by the picture in the bilder folder.
  German.replace(German.find("\\back.png"), 9, "\\bilder\\hinten.png");
  WriteText(Medium / "install.de.txt", German);
  fs::create_directories(Medium / "bilder");
  // The German picture exists only in the first folder.
  WriteBytes(Medium / "bilder/hinten.png", EncodePng(MakeQuadrants(535, 336, {1, 2, 3, 4})));
  OpenClean();
  TTempFolder Other;
  std::string Problem;
  ASSERT_TRUE(Session.SaveAs(Other.Path().string(), Problem)) << Problem;
  // The pictures of both languages are copied and named as description paths.
  EXPECT_EQ(Session.CopiedPictures(),
            (std::vector<std::string>{"\\back.png", "\\bilder\\hinten.png"}));
  EXPECT_TRUE(Session.PicturesNotCopied().empty());
  // Copied byte for byte, with the bilder folder made for it.
  EXPECT_EQ(ReadBytes(Other / "bilder/hinten.png"), ReadBytes(Medium / "bilder/hinten.png"));
  EXPECT_EQ(ReadBytes(Other / "back.png"), ReadBytes(Medium / "back.png"));
  // Only pictures are copied; setup and readme.txt, which the entries run or open, are not.
  EXPECT_FALSE(fs::exists(Other / "setup")) << "programs stay where they are";
  EXPECT_FALSE(fs::exists(Other / "readme.txt"));

  // Back into the first folder: its pictures are there and stay as they are.
  WriteText(Medium / "back.png", "kept");
  ASSERT_TRUE(Session.SaveAs(Medium.Path().string(), Problem)) << Problem;
  // Saving back into the first folder copies nothing and leaves back.png as it was.
  EXPECT_TRUE(Session.CopiedPictures().empty());
  EXPECT_EQ(TextOf(Medium / "back.png"), "kept");
}

// A Save As that fails part-way leaves the session as it was: in its own folder, every
// language's changes unsaved, and the files on disk there untouched; what failed and
// what was written before it are named. A folder in a description's place stops it.
TEST_F(TDesignLanguagesTest, SaveAsThatFailsPartWayLeavesTheSessionWhereItWas) {
  struct TFailureCase {
    const char* InTheWay;
    // What the problem must name as written before the failure, each of which must exist in Other.
    // With install.ini in the way, nothing is named.
    std::vector<std::string> WrittenBefore;
  };
  const TFailureCase Cases[] = {
      {"install.ini", {}},
      {"install.de.txt", {"install.txt", "install.ini"}},
      {"install.fr.ini", {"install.txt", "install.ini", "install.de.txt", "install.de.ini"}},
  };
  OpenWithLanguages();
  // Both the default and German have unsaved edits, and the default is shown when saving.
  ASSERT_TRUE(Session.Model().SetMenuCaption("Setup 2"));
  ASSERT_TRUE(Choose("de"));
  ASSERT_TRUE(Session.Model().SetMenuCaption("Einrichtung 2"));
  // The language edited is written first, then the others in turn.
  ASSERT_TRUE(Choose(""));
  for (const TFailureCase& Case : Cases) {
    SCOPED_TRACE(Case.InTheWay);
    TTempFolder Other;
    // A folder under the description's name makes writing that file fail.
    fs::create_directory(Other / Case.InTheWay);
    std::string Problem;
    EXPECT_FALSE(Session.SaveAs(Other.Path().string(), Problem));
    // The problem names the file in the way.
    EXPECT_NE(Problem.find(Case.InTheWay + std::string("': it is not a file")), std::string::npos)
        << Problem;
    // Listed joins WrittenBefore with ", ".
    std::string Listed;
    for (const std::string& Name : Case.WrittenBefore) {
      EXPECT_TRUE(fs::exists(Other / Name)) << Name;
      Listed += (Listed.empty() ? "" : ", ") + Name;
    }
    // "before it: " is 11 characters. The text after it must be Listed and a full stop; with
    // nothing written, the phrase must be missing.
    const std::size_t Before = Problem.find("before it: ");
    EXPECT_EQ(Before == std::string::npos ? "" : Problem.substr(Before + 11, Listed.size() + 1),
              Listed.empty() ? "" : Listed + ".")
        << Problem;
    EXPECT_NE(Problem.find("its changes unsaved"), std::string::npos) << Problem;

    // The session stays in its own folder on the default, with its edit unsaved and the files
    // there untouched.
    EXPECT_EQ(Session.Folder(), Medium.Path().string());
    EXPECT_EQ(Session.Language(), "");
    EXPECT_EQ(Session.Model().Document().Caption, "Setup 2");
    EXPECT_TRUE(Session.Model().IsModified());
    EXPECT_FALSE(Session.ChangedOnDisk());
    // German's edit is still unsaved as well.
    ASSERT_TRUE(Choose("de"));
    EXPECT_TRUE(Session.Model().IsModified()) << "the German edit is still unsaved";
    EXPECT_FALSE(Session.ChangedOnDisk());
    ASSERT_TRUE(Choose(""));
  }
  // Both texts in the first folder are untouched after all three failures.
  EXPECT_EQ(TextOf(Medium / "install.txt"), CleanText);
  EXPECT_EQ(TextOf(Medium / "install.de.txt"), GermanText);

  // Saved where it is, every change is written there.
  std::string Problem;
  // Saved in its own folder, both languages' edits are written.
  ASSERT_TRUE(Session.Save(Problem)) << Problem;
  EXPECT_FALSE(Session.IsModified());
  EXPECT_NE(TextOf(Medium / "install.txt").find("Caption=Setup 2\r\n"), std::string::npos);
  EXPECT_NE(TextOf(Medium / "install.de.txt").find("Caption=Einrichtung 2\r\n"), std::string::npos);
}

// Saved as into a folder that holds another menu's description of a language this one
// lacks: that file is the author's and stays as it was, and the report says it is there.
TEST_F(TDesignLanguagesTest, SaveAsLeavesAnotherMenusLanguageAndSaysSo) {
  WriteText(Medium / "install.de.txt", GermanText);
  OpenClean();
  TTempFolder Other;
  // Other holds a French stored description under other capitals, for a language this menu lacks.
  WriteStored(Other / "install.FR.ini", "[MainForm]\r\nCaption=Autre menu\r\n");
  const std::vector<uint8_t> French = ReadBytes(Other / "install.FR.ini");
  std::string Problem;
  ASSERT_TRUE(Session.SaveAs(Other.Path().string(), Problem)) << Problem;
  // The French file keeps its bytes, and no French text is added.
  EXPECT_EQ(ReadBytes(Other / "install.FR.ini"), French);
  EXPECT_FALSE(fs::exists(Other / "install.fr.txt"));
  // The report lists the file left as it was found.
  EXPECT_EQ(Session.OtherLanguagesLeft(), (std::vector<std::string>{"install.FR.ini"}));
  // Given the folder saved from, the report names the other language's file.
  const std::string Report = SavedAsReport(Session, Medium.Path().string());
  EXPECT_NE(Report.find("also holds install.FR.ini, for a language this menu does not have"),
            std::string::npos)
      << Report;
  EXPECT_NE(Report.find("and those of each language"), std::string::npos) << Report;

  // Saved as into a folder of its own languages only, nothing is said of others.
  TTempFolder Third;
  // After the Save As, the French file in Other is one of the session's languages, so it can be
  // chosen and goes along into Third.
  ASSERT_TRUE(Choose("fr"));
  ASSERT_TRUE(Session.SaveAs(Third.Path().string(), Problem)) << Problem;
  // Third holds only what this menu writes, so no other language is reported.
  EXPECT_TRUE(Session.OtherLanguagesLeft().empty());
  EXPECT_TRUE(fs::exists(Third / "install.fr.txt")) << "the language found is the menu's now";
  // The report for Third, saved from Other, says nothing of other languages.
  EXPECT_EQ(SavedAsReport(Session, Other.Path().string()).find("also holds"), std::string::npos);
}

}  // namespace
