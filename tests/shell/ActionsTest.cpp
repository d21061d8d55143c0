// What a click on the menu asks of the platform, and what the user is told when that
// fails: the menu window built from a description in a temporary folder, shown on the
// tests' Xvfb and clicked through FLTK, with a recording fake platform.
// GoogleTest first: the X11 headers define macros such as None that it uses as names.
#include <gtest/gtest.h>
// clang-format off
#include <FL/Fl.H>
// clang-format on

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "InjectedInput.h"
#include "MenuFixture.h"
#include "PictureWriters.h"

namespace {

using TCall = TFakePlatform::TCall;

// Keeps only the text of each box, in the order shown, so a test can compare what the user read.
std::vector<std::string> TextsOf(const std::vector<TMessageBox>& Boxes) {
  std::vector<std::string> Texts;
  for (const auto& Box : Boxes) Texts.push_back(Box.Text);
  return Texts;
}

// Tests set the fake Platform's fields first, then call OpenMenu and click; Platform records each
// call it receives and Messages each box shown.
class TActionsTest : public TMenuFixture {
 public:
  // Builds and shows the menu with Entries as Button1, Button2, ... and forgets what
  // building it asked and told.
  void OpenMenu(const std::vector<std::string>& Entries) {
    // The menu text names \back.bmp as its picture, so a one-pixel bitmap is written to the medium
    // first.
    WriteBytes(Medium.File("back.bmp"), MakeBmp(TDibDraft{.Width = 1, .Height = 1, .Values = {0}}));
    WriteMenu(MenuText("Setup", "\\back.bmp", Entries));
    // Each call builds a new form in FormMain, so cases in a loop do not share one menu.
    FormMain = CreateCentred<TFormMain>(Platform);
    // Stops when the description did not yield one entry per given line, since ClickEntry indexes
    // Entries.
    ASSERT_EQ(FormMain->FormInfo->Menu.Entries.size(), Entries.size());
    ShowAndSettle(Window());
    // Building may already call the platform and show boxes; clearing here leaves only what the
    // clicks add.
    Platform.Calls.clear();
    Messages.clear();
  }

  // Clicks the control of the entry at Index where the user would.
  void ClickEntry(std::size_t Index) {
    // Buttons are searched before images, and the first control whose name matches exactly gets
    // the click; at() throws on an index past the entries.
    const std::string& Name = FormMain->FormInfo->Menu.Entries.at(Index).ControlName;
    for (auto& Button : FormMain->ButtonControls)
      if (Button->Name() == Name) return ClickOn(*FltkWidget(*Button));
    for (auto& Image : FormMain->ImageControls)
      if (Image->Name() == Name) return ClickOn(*FltkWidget(*Image));
    // Reached only when no control carries the name; FAIL returns from this helper, not from the
    // test.
    FAIL() << "no control " << Name;
  }

  // What the click asked of the system; joining paths to the drive is left out.
  std::vector<TCall> SystemCalls() const {
    // Paths are joined to the drive before use, so those calls would interleave every expectation;
    // dropping them leaves the calls that act.
    std::vector<TCall> Calls;
    for (const auto& Call : Platform.Calls)
      if (Call.Function != "JoinToDrive") Calls.push_back(Call);
    return Calls;
  }
};

// Each case sets the fake's family, builds a one-entry menu and clicks it. A backslashed path
// below the medium arrives as Root plus the same path with slashes. Kind 1 chooses by family:
// PlatformIdWin32NT takes the second path (\a\nt.exe), PlatformIdWin32Windows and 0 take the first
// (\a\9x.exe).
TEST_F(TActionsTest, EachKindAsksThePlatformForItsPathsFromTheDrive) {
  struct TCase {
    const char* Name;
    std::string Entry;
    bool PlatformIdKnown;
    uint32_t PlatformId;
    std::vector<TCall> Expected;
  };
  const std::string Root = this->Root();
  const std::vector<TCase> Cases = {
      {"program",
       "2,10,10,100,30,Run,\\setup\\setup.exe",
       true,
       PlatformIdWin32NT,
       {{"ExecuteProgram", Root + "/setup/setup.exe", "", scShow}}},
      {"program from a click area",
       "2,10,10,100,30,@@@,\\setup\\setup.exe",
       true,
       PlatformIdWin32NT,
       {{"ExecuteProgram", Root + "/setup/setup.exe", "", scShow}}},
      {"document with blanks in its path: one argument, unchanged",
       "3,10,10,100,30,Read,\\docs\\read me.txt",
       true,
       PlatformIdWin32NT,
       {{"FindAssociatedProgram", Root + "/docs/read me.txt", "", 0},
        {"ExecuteWith", "/usr/bin/viewer", Root + "/docs/read me.txt", scShowMaximized}}},
      {"by platform on NT",
       "1,10,10,100,30,Tools,\\a\\9x.exe,\\a\\nt.exe",
       true,
       PlatformIdWin32NT,
       {{"GetPlatformId", "", "", 0}, {"ExecuteProgram", Root + "/a/nt.exe", "", scShow}}},
      {"by platform on Windows 95/98",
       "1,10,10,100,30,Tools,\\a\\9x.exe,\\a\\nt.exe",
       true,
       PlatformIdWin32Windows,
       {{"GetPlatformId", "", "", 0}, {"ExecuteProgram", Root + "/a/9x.exe", "", scShow}}},
      {"by platform on any other family",
       "1,10,10,100,30,@@@,\\a\\9x.exe,\\a\\nt.exe",
       true,
       0,
       {{"GetPlatformId", "", "", 0}, {"ExecuteProgram", Root + "/a/9x.exe", "", scShow}}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Platform.PlatformIdKnown = Case.PlatformIdKnown;
    Platform.PlatformId = Case.PlatformId;
    OpenMenu({Case.Entry});
    ClickEntry(0);
    // The whole sequence is compared, order included: a document first asks for its program, then
    // starts /usr/bin/viewer with the path as one argument, maximized.
    EXPECT_EQ(SystemCalls(), Case.Expected);
    EXPECT_TRUE(Messages.empty());
    // A start leaves the menu open; only kind 0 closes it.
    EXPECT_TRUE(Window().visible()) << "the menu stays open";
  }
}

// FindResult comes back from the association lookup and ExecuteResult from the start. Results up
// to 32 count as failures and 33 up as starts, as the cases 32 and 33 show. FindResult 31, the
// case named no association, stops before any start. Each failure names the path in quotes.
TEST_F(TActionsTest, EveryFailureTellsTheUserWithTheQuotedPath) {
  struct TCase {
    const char* Name;
    std::string Entry;
    int32_t FindResult;
    int32_t ExecuteResult;
    std::vector<std::string> Expected;
  };
  const std::string Root = this->Root();
  const std::vector<TCase> Cases = {
      {"program missing",
       "2,10,10,100,30,Run,\\setup.exe",
       42,
       2,
       {"Can not execute program: \"" + Root + "/setup.exe\"!"}},
      {"32 is still a failure",
       "2,10,10,100,30,Run,\\setup.exe",
       42,
       32,
       {"Can not execute program: \"" + Root + "/setup.exe\"!"}},
      {"33 is a start", "2,10,10,100,30,Run,\\setup.exe", 42, 33, {}},
      {"no association",
       "3,10,10,100,30,Read,\\read me.txt",
       31,
       42,
       {"No program associate to file \"" + Root + "/read me.txt\"!"}},
      {"associated program does not start",
       "3,10,10,100,30,Read,\\read me.txt",
       42,
       2,
       {"Can not open file \"" + Root + "/read me.txt\"\"!"}},
      {"the chosen family's program does not start",
       "1,10,10,100,30,@@@,\\9x.exe,\\nt.exe",
       42,
       5,
       {"Can not execute program: \"" + Root + "/nt.exe\"!"}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Platform.FindResult = Case.FindResult;
    Platform.ExecuteResult = Case.ExecuteResult;
    OpenMenu({Case.Entry});
    ClickEntry(0);
    EXPECT_EQ(TextsOf(Messages), Case.Expected);
    // Every failure box is a plain message captioned Install.
    for (const auto& Box : Messages) {
      EXPECT_EQ(Box.Kind, mkMessage);
      EXPECT_EQ(Box.Caption, "Install");
    }
    EXPECT_TRUE(Window().visible());
  }
}

// With the lookup failing, the trace ends at FindAssociatedProgram and no ExecuteWith follows.
TEST_F(TActionsTest, NoAssociationStartsNothing) {
  Platform.FindResult = 31;
  OpenMenu({"3,10,10,100,30,Read,\\readme.txt"});
  ClickEntry(0);
  EXPECT_EQ(SystemCalls(),
            (std::vector<TCall>{{"FindAssociatedProgram", Root() + "/readme.txt", "", 0}}));
}

TEST_F(TActionsTest, EntryIsFoundByTheExactNameOfItsControl) {
  OpenMenu({"2,10,10,100,30,First,\\first.exe", "2,50,10,100,30,Second,\\second.exe",
            "2,90,10,100,30,Third,\\third.exe"});
  // The entries are edited after building, so the click handlers see the changed names.
  auto& Entries = FormMain->FormInfo->Menu.Entries;
  // Two entries naming the same control: the first one counts.
  Entries[2].ControlName = "Button1";
  // Entries 1 and 2 now name the same control; its click must run second.exe, the first match, not
  // third.exe.
  ClickEntry(1);
  // A name that differs only in case names no entry.
  Entries[0].ControlName = "button0";
  // Entry 0's name now differs from its control's only in case, so this click matches no entry and
  // gives the message below instead of running first.exe.
  ClickOn(*FltkWidget(*FormMain->ButtonControls[0]));
  EXPECT_EQ(SystemCalls(),
            (std::vector<TCall>{{"ExecuteProgram", Root() + "/second.exe", "", scShow}}));
  EXPECT_EQ(TextsOf(Messages), (std::vector<std::string>{"Invalid Button Type"}));
}

TEST_F(TActionsTest, UnknownKindOrControlGivesInvalidButtonType) {
  OpenMenu({"2,10,10,100,30,Run,\\run.exe", "2,50,10,100,30,@@@,\\run.exe"});
  auto& Entries = FormMain->FormInfo->Menu.Entries;
  // Kind 4 is none the handler knows.
  Entries[0].ButtonType = 4;
  // An empty name matches no control, so the click area's entry is never found.
  Entries[1].ControlName.clear();
  ClickOn(*FltkWidget(*FormMain->ButtonControls[0]));
  ClickOn(*FltkWidget(*FormMain->ImageControls[0]));
  EXPECT_TRUE(SystemCalls().empty());
  EXPECT_EQ(TextsOf(Messages),
            (std::vector<std::string>{"Invalid Button Type", "Invalid Button Type"}));
  EXPECT_TRUE(Window().visible());
}

TEST_F(TActionsTest, HandlerGivenTheOtherKindOfControlReportsAnInvalidCast) {
  OpenMenu({"2,10,10,100,30,Run,\\run.exe", "2,50,10,100,30,@@@,\\run.exe"});
  // The handlers are called directly with the wrong kind of control; each gives an error report
  // and nothing starts.
  FormMain->ButtonClick(*FormMain->ImageControls[0]);
  FormMain->ImageClick(*FormMain->ButtonControls[0]);
  EXPECT_TRUE(SystemCalls().empty());
  ASSERT_EQ(Messages.size(), 2u);
  for (const auto& Box : Messages) {
    EXPECT_EQ(Box.Kind, mkErrorReport);
    EXPECT_EQ(Box.Text, "Invalid class typecast");
  }
}

// Nothing is kept between clicks: the document's program is looked up again on each click, so six
// calls arrive in click order.
TEST_F(TActionsTest, TwoClicksStartTwice) {
  OpenMenu({"2,10,10,100,30,Run,\\run.exe", "3,50,10,100,30,@@@,\\doc.txt"});
  for (int Round = 0; Round < 2; ++Round) {
    ClickEntry(0);
    ClickEntry(1);
  }
  const TCall Run{"ExecuteProgram", Root() + "/run.exe", "", scShow};
  const TCall Find{"FindAssociatedProgram", Root() + "/doc.txt", "", 0};
  const TCall Open{"ExecuteWith", "/usr/bin/viewer", Root() + "/doc.txt", scShowMaximized};
  EXPECT_EQ(SystemCalls(), (std::vector<TCall>{Run, Find, Open, Run, Find, Open}));
}

TEST_F(TActionsTest, ExitClosesTheMenuAtOnce) {
  // Kind 0 with a caption and as a click area both hide the window without asking the platform or
  // telling the user.
  for (const char* Entry : {"0,10,10,100,30,Exit", "0,10,10,100,30,@@@"}) {
    SCOPED_TRACE(Entry);
    OpenMenu({Entry});
    ClickEntry(0);
    EXPECT_FALSE(Window().visible());
    EXPECT_TRUE(SystemCalls().empty());
    EXPECT_TRUE(Messages.empty());
  }
}

// Where the system cannot tell its family, the dialog asks, at its own place.
TEST_F(TActionsTest, UnknownFamilyAsksTheUser) {
  // With PlatformIdKnown false, the launcher asks GetPlatformId, then IsNativeProgram for both
  // paths, and since the fake knows no native program it shows the dialog. Enter takes the first
  // program, the two clicks pick the second, while Escape and the close box start nothing and show
  // no message.
  struct TCase {
    const char* Name;
    std::vector<TModalDriver::TStep> Steps;
    std::vector<TCall> Expected;
  };
  const std::string Root = this->Root();
  const TCall Ask{"GetPlatformId", "", "", 0};
  // Neither program belongs to the system: it has to ask.
  const TCall Native9x{"IsNativeProgram", Root + "/9x.exe", "", 0};
  const TCall NativeNT{"IsNativeProgram", Root + "/nt.exe", "", 0};
  auto Press = [](int Key) { return [Key](Fl_Window& Modal) { PressKey(Modal, Key); }; };
  auto ClickAtPoint = [](int X, int Y) {
    return [X, Y](Fl_Window& Modal) { ClickAt(Modal, X, Y); };
  };
  const auto Focus = [](Fl_Window& Modal) { GiveFocus(Modal); };
  const std::vector<TCase> Cases = {
      {"accepted untouched",
       {Focus, Press(FL_Enter)},
       {Ask, Native9x, NativeNT, {"ExecuteProgram", Root + "/9x.exe", "", scShow}}},
      {"NT chosen",
       {ClickAtPoint(60, 104), ClickAtPoint(90, 164)},
       {Ask, Native9x, NativeNT, {"ExecuteProgram", Root + "/nt.exe", "", scShow}}},
      {"cancelled", {Focus, Press(FL_Escape)}, {Ask, Native9x, NativeNT}},
      {"closed", {[](Fl_Window& Modal) { PressCloseBox(Modal); }}, {Ask, Native9x, NativeNT}},
  };
  Platform.PlatformIdKnown = false;
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    OpenMenu({"1,10,10,100,30,Tools,\\9x.exe,\\nt.exe"});
    std::string Caption;
    int Left = 0, Top = 0;
    // This first step runs once the dialog is up and records its caption and position before the
    // case's own steps run in order.
    std::vector<TModalDriver::TStep> Steps = {[&](Fl_Window& Modal) {
      Caption = Modal.label() ? Modal.label() : "";
      Left = Modal.x();
      Top = Modal.y();
    }};
    Steps.insert(Steps.end(), Case.Steps.begin(), Case.Steps.end());
    // The dialog is shown within ClickEntry, so the driver is set up first to act on it.
    TModalDriver Driver(Steps);
    ClickEntry(0);
    EXPECT_TRUE(Driver.AllStepsRan());
    EXPECT_FALSE(Driver.TimedOut());
    EXPECT_EQ(Caption, "Select OS");
    EXPECT_EQ(Left, 208);
    EXPECT_EQ(Top, 172);
    EXPECT_EQ(SystemCalls(), Case.Expected);
    EXPECT_TRUE(Messages.empty());
    // No modal window may remain once the click returns.
    EXPECT_EQ(Fl::modal(), nullptr) << "the dialog is gone";
  }
}

// A family of Windows means nothing on Linux: where exactly one of the two programs is
// one of this system, it runs without a question.
TEST_F(TActionsTest, UnknownFamilyRunsTheOneProgramOfThisSystemWithoutAsking) {
  // NativePrograms lists the paths the fake's IsNativeProgram accepts. Exactly one native path
  // runs with no dialog; both or neither open it, and Enter accepts the first.
  const std::string Root = this->Root();
  const std::string First = Root + "/9x.sh", Second = Root + "/nt.sh";
  const struct {
    const char* Name;
    std::vector<std::string> NativePrograms;
    bool Asks;
    std::string Runs;
  } Cases[] = {
      {"only the first", {First}, false, First},
      {"only the second", {Second}, false, Second},
      {"both: asked, accepted untouched", {First, Second}, true, First},
      {"neither: asked, accepted untouched", {}, true, First},
  };
  Platform.PlatformIdKnown = false;
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Platform.NativePrograms = Case.NativePrograms;
    OpenMenu({"1,10,10,100,30,Tools,\\9x.sh,\\nt.sh"});
    bool Asked = false;
    TModalDriver Driver({[&Asked](Fl_Window& Modal) {
                           Asked = true;
                           GiveFocus(Modal);
                         },
                         [](Fl_Window& Modal) { PressKey(Modal, FL_Enter); }});
    ClickEntry(0);
    EXPECT_EQ(Asked, Case.Asks);
    EXPECT_FALSE(Driver.TimedOut());
    std::vector<TCall> Runs;
    // Only the starts are compared, so the queries made before them are not fixed here.
    for (const TCall& Call : SystemCalls())
      if (Call.Function == "ExecuteProgram") Runs.push_back(Call);
    EXPECT_EQ(Runs, (std::vector<TCall>{{"ExecuteProgram", Case.Runs, "", scShow}}));
  }
}

// The launcher's own texts follow the description the platform chose, by its name.
TEST_F(TActionsTest, OwnTextsAreInTheLanguageOfTheDescription) {
  // The language follows the description file's name without regard to case (INSTALL.DE.INI,
  // Install.Zh-CN.ini); zh-tw and sv fall back to English.
  const struct {
    const char* Description;
    const char* Cancel;
  } Cases[] = {
      {"install.ini", "Cancel"},         {"INSTALL.DE.INI", "Abbrechen"},
      {"install.pt-br.ini", "Cancelar"}, {"Install.Zh-CN.ini", "取消"},
      {"install.zh-tw.ini", "Cancel"},   {"install.sv.ini", "Cancel"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Description);
    Platform.DescriptionName = Case.Description;
    OpenMenu({"2,10,10,100,30,Run,\\setup.exe"});
    EXPECT_STREQ(FormMain->Texts().SelectPlatformCancel, Case.Cancel);
    // Removes this case's description so the next case's medium holds only its own.
    std::filesystem::remove(Medium.File(Case.Description));
  }
}

// What the dialog and the message boxes are handed in German.
TEST_F(TActionsTest, GermanDescriptionAsksAndTellsInGerman) {
  Platform.DescriptionName = "INSTALL.DE.INI";
  Platform.PlatformIdKnown = false;
  // A result of 2 makes the start fail, so the failure message is checked in German too.
  Platform.ExecuteResult = 2;
  OpenMenu({"1,10,10,100,30,Tools,\\9x.exe,\\nt.exe"});
  std::vector<std::string> Texts;
  // Gathers the caption and each child's label in child order, then focuses the dialog; Enter next
  // accepts the first program, so the message names 9x.exe.
  TModalDriver Driver({[&Texts](Fl_Window& Modal) {
                         Texts.push_back(Modal.label());
                         for (int Index = 0; Index < Modal.children(); ++Index)
                           Texts.push_back(Modal.child(Index)->label());
                         GiveFocus(Modal);
                       },
                       [](Fl_Window& Modal) { PressKey(Modal, FL_Enter); }});
  ClickEntry(0);
  EXPECT_EQ(Texts, (std::vector<std::string>{
                       "Betriebssystem auswählen",
                       "Bitte wählen Sie ein Betriebssystem:", "Microsoft Windows 95/98",
                       "Microsoft Windows NT", "Installieren", "Abbrechen"}));
  EXPECT_EQ(TextsOf(Messages),
            (std::vector<std::string>{"Das Programm \"" + Root() +
                                      "/9x.exe\" kann nicht ausgeführt werden."}));
}

TEST_F(TActionsTest, MissingGermanDescriptionIsReportedInGerman) {
  Platform.DescriptionName = "install.de.ini";
  // No menu was written, so the German name points to a missing file, and that failure is already
  // told in German, chosen by the name alone.
  FormMain = CreateCentred<TFormMain>(Platform);
  EXPECT_EQ(
      TextsOf(Messages),
      (std::vector<std::string>{"Die Installationsinformationen konnten nicht geladen werden."}));
}

}  // namespace
