// Every edit of the designer: what it does, that undo takes it back whole (selection
// included) and redo does it again; the selection's upkeep; the saved-state marker.
#include <functional>
#include <sstream>

#include "DesignFixture.h"

namespace {

// Everything an edit may change, as one comparable text.
std::string Snapshot(const TDesignModel& Model) {
  // Writes the menu's caption and picture, then for each entry its kind, rectangle, caption and
  // both targets, then the selected indices. One string comparison then shows that an undo or redo
  // brought back the document and the selection together. The entries' look values are not part of
  // it.
  std::ostringstream Text;
  const TDesignDocument& Document = Model.Document();
  Text << Document.Caption << "|" << Document.BackGroundPic << "\n";
  for (const TButtonInfo& Entry : Document.Entries)
    Text << Entry.ButtonType << "," << EntryRect(Entry) << "," << Entry.Caption << ","
         << Entry.Target << "," << Entry.TargetNT << "\n";
  Text << "selected:";
  // The indices appear in the order Items() gives them, so two selections compare equal only when
  // that order matches too.
  for (std::size_t Index : Model.Selection().Items()) Text << " " << Index;
  return Text.str();
}

using TSelected = std::vector<std::size_t>;

// One edit checked by TEditTest. Selection is chosen first and Edit runs on the fixture's model.
// Captions, Rects and SelectionAfter then state the whole result in entry order.
struct TEditCase {
  const char* Name;
  TSelected Selection;
  std::function<bool(TDesignModel&)> Edit;
  std::vector<std::string> Captions;  // after the edit
  std::vector<TDesignRect> Rects;     // after the edit
  TSelected SelectionAfter;
};

// The fixture holds A at 21,21 100x30, B at 21,101, C at 301,201 and the click area @@@ at 301,21
// 150x90. Traced: an arrow of 1 takes A and C to 22 and 302; three large steps up stop A's top at
// 0; copies of B and @@@ come 8 right and down, at 29,109 and 309,29, as entries 4 and 5; both
// added controls centre on 267,168 (182+85, 150+18 and 207+60, 128+40); a typed left of -40 stays.
// In MoveEntry(0,3), A goes last, so {0,2} becomes {3,1}, listed as {1,3}.
const std::vector<TEditCase> EditCases = {
    {"ArrowKeyMovesTheSelection",
     {0, 2},
     [](TDesignModel& M) { return M.MoveSelection(1, 0); },
     {"A", "B", "C", "@@@"},
     {{22, 21, 100, 30}, {21, 101, 100, 30}, {302, 201, 100, 30}, {301, 21, 150, 90}},
     {0, 2}},
    {"ShiftArrowMovesTenAndStopsAtTheWindowsEdge",
     {0},
     [](TDesignModel& M) { return M.MoveSelection(0, -LargeNudgeStep * 3); },
     {"A", "B", "C", "@@@"},
     {{21, 0, 100, 30}, {21, 101, 100, 30}, {301, 201, 100, 30}, {301, 21, 150, 90}},
     {0}},
    {"DeleteRemovesTheSelectedEntries",
     {0, 2},
     [](TDesignModel& M) { return M.DeleteSelection(); },
     {"B", "@@@"},
     {{21, 101, 100, 30}, {301, 21, 150, 90}},
     {}},
    {"DuplicateAppendsOffsetCopiesAndSelectsThem",
     {1, 3},
     [](TDesignModel& M) { return M.DuplicateSelection(); },
     {"A", "B", "C", "@@@", "B", "@@@"},
     {{21, 21, 100, 30},
      {21, 101, 100, 30},
      {301, 201, 100, 30},
      {301, 21, 150, 90},
      {29, 109, 100, 30},
      {309, 29, 150, 90}},
     {4, 5}},
    {"AddPushButtonCentresAndSelectsIt",
     {0},
     [](TDesignModel& M) { return M.AddPushButton(); },
     {"A", "B", "C", "@@@", "Button"},
     {{21, 21, 100, 30},
      {21, 101, 100, 30},
      {301, 201, 100, 30},
      {301, 21, 150, 90},
      {182, 150, 170, 36}},
     {4}},
    {"AddClickAreaCentresAndSelectsIt",
     {},
     [](TDesignModel& M) { return M.AddClickArea(); },
     {"A", "B", "C", "@@@", "@@@"},
     {{21, 21, 100, 30},
      {21, 101, 100, 30},
      {301, 201, 100, 30},
      {301, 21, 150, 90},
      {207, 128, 120, 80}},
     {4}},
    {"TypedPlaceIsKeptEvenOutsideTheWindow",
     {1},
     [](TDesignModel& M) { return M.SetNumber(epLeft, -40); },
     {"A", "B", "C", "@@@"},
     {{21, 21, 100, 30}, {-40, 101, 100, 30}, {301, 201, 100, 30}, {301, 21, 150, 90}},
     {1}},
    {"TypedSizeAppliesToEverySelectedEntry",
     {0, 1},
     [](TDesignModel& M) { return M.SetNumber(epHeight, 600); },
     {"A", "B", "C", "@@@"},
     {{21, 21, 100, 600}, {21, 101, 100, 600}, {301, 201, 100, 30}, {301, 21, 150, 90}},
     {0, 1}},
    {"CaptionAtSignsMakesAClickArea",
     {2},
     [](TDesignModel& M) { return M.SetText(epCaption, "@@@"); },
     {"A", "B", "@@@", "@@@"},
     {{21, 21, 100, 30}, {21, 101, 100, 30}, {301, 201, 100, 30}, {301, 21, 150, 90}},
     {2}},
    {"ReorderMovesAnEntryLaterAndTheSelectionFollows",
     {0, 2},
     [](TDesignModel& M) { return M.MoveEntry(0, 3); },
     {"B", "C", "@@@", "A"},
     {{21, 101, 100, 30}, {301, 201, 100, 30}, {301, 21, 150, 90}, {21, 21, 100, 30}},
     {1, 3}},
    {"ReorderMovesAnEntryEarlierAndTheSelectionFollows",
     {1, 3},
     [](TDesignModel& M) { return M.MoveEntry(3, 0); },
     {"@@@", "A", "B", "C"},
     {{301, 21, 150, 90}, {21, 21, 100, 30}, {21, 101, 100, 30}, {301, 201, 100, 30}},
     {0, 2}},
    {"AlignLeftsLinesUpTheSelection",
     {1, 2},
     [](TDesignModel& M) { return M.Arrange(arAlignLefts); },
     {"A", "B", "C", "@@@"},
     {{21, 21, 100, 30}, {21, 101, 100, 30}, {21, 201, 100, 30}, {301, 21, 150, 90}},
     {1, 2}},
};

// Gives each case the fixture's fresh model and access to its TEditCase through GetParam().
class TEditTest : public TDesignFixture, public testing::WithParamInterface<TEditCase> {};

// One edit must do what its case says and mark the model modified. It must also come back whole
// under one undo and one redo: nothing is left to undo after the undo, and nothing is left to redo
// after the redo.
TEST_P(TEditTest, DoesUndoesAndRedoesAsOneStep) {
  const TEditCase& Case = GetParam();
  // true adds the index to the selection rather than replacing it, so the selection is built up
  // entry by entry. With an empty Selection nothing is selected.
  for (std::size_t Index : Case.Selection) Model.Select(Index, true);
  // Taken after selecting, since the selection is part of what the undo has to restore.
  const std::string Before = Snapshot(Model);

  // ASSERT stops this case if the edit is refused, because every later check assumes a step was
  // made.
  ASSERT_TRUE(Case.Edit(Model));
  EXPECT_EQ(CaptionsOf(Model.Document()), Case.Captions);
  EXPECT_EQ(RectsOf(Model.Document()), Case.Rects);
  EXPECT_EQ(Model.Selection().Items(), Case.SelectionAfter);
  EXPECT_TRUE(Model.IsModified());
  const std::string After = Snapshot(Model);

  ASSERT_TRUE(Model.Undo());
  EXPECT_EQ(Snapshot(Model), Before);
  // After the single undo the history is empty again, which shows the edit was recorded as exactly
  // one step.
  EXPECT_FALSE(Model.CanUndo());
  // The fixture's model starts unmodified, so undoing its only step must bring back the unmodified
  // state too.
  EXPECT_FALSE(Model.IsModified());
  ASSERT_TRUE(Model.Redo());
  EXPECT_EQ(Snapshot(Model), After);
  EXPECT_FALSE(Model.CanRedo());
}

// Names each instance by its case's Name, so those names must stay letters, digits and underscores
// as gtest requires.
INSTANTIATE_TEST_SUITE_P(Designer, TEditTest, testing::ValuesIn(EditCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Each call here leaves the document as it was, so it must return false and add no step. The
// values match the fixture: A's left is 21, its caption is A and the menu caption is Setup.
TEST_F(TDesignFixture, EditsThatChangeNothingLeaveNoStep) {
  EXPECT_FALSE(Model.MoveSelection(1, 1));  // nothing selected
  EXPECT_FALSE(Model.DeleteSelection());
  EXPECT_FALSE(Model.DuplicateSelection());
  Model.Select(0, false);
  EXPECT_FALSE(Model.SetNumber(epLeft, 21));
  EXPECT_FALSE(Model.SetText(epCaption, "A"));
  EXPECT_FALSE(Model.MoveSelection(0, 0));
  EXPECT_FALSE(Model.Arrange(arAlignLefts));  // a single entry
  EXPECT_FALSE(Model.SetMenuCaption("Setup"));
  // Moving an entry onto its own index changes nothing.
  EXPECT_FALSE(Model.MoveEntry(2, 2));
  // Index 4 is past the last of the four entries (0 to 3), so the move is refused.
  EXPECT_FALSE(Model.MoveEntry(0, 4));
  EXPECT_FALSE(Model.CanUndo());
  EXPECT_FALSE(Model.IsModified());
}

// Each look value of the selected entries is one step named for it; a colour or size
// the launcher would ignore is refused and leaves no step.
TEST_F(TDesignFixture, LookEditsAreOneStepEach) {
  // One look value: Kind and Value go to SetStyle, IsSet says whether it is taken, and Written is
  // how both selected entries then report it ("" when refused). A colour is stored upper-cased, so
  // "#ff8000" reads back "#FF8000". "orange" and the sizes 5 and 73 are refused.
  struct TCase {
    TStyleKey Kind;
    std::string Value;
    bool IsSet;
    std::string Written;  // as the entries then give it
  } const Cases[] = {
      {skHint, "Installs it", true, "Installs it"},
      {skPicture, "\\buttons\\a.png", true, "\\buttons\\a.png"},
      {skHoverPicture, "\\buttons\\a-hover.png", true, "\\buttons\\a-hover.png"},
      {skPressedPicture, "\\buttons\\a-down.png", true, "\\buttons\\a-down.png"},
      {skTextColor, "#ff8000", true, "#FF8000"},
      {skTextColor, "orange", false, ""},
      {skFontSize, "16", true, "16"},
      {skFontSize, "5", false, ""},
      {skFontSize, "73", false, ""},
  };
  for (const TCase& Case : Cases) {
    // A new model per case, so a refused case can be checked for leaving no step without an
    // earlier case's steps in the history.
    TDesignModel Fresh(ThreeButtonsAndAnArea());
    // Entries 0 and 1 are selected and entry 2 is left out, to show that only the selection is
    // changed.
    Fresh.Select(0, false);
    Fresh.Select(1, true);
    // The streamed value names the failing case in gtest's message.
    EXPECT_EQ(Fresh.SetStyle(Case.Kind, Case.Value), Case.IsSet) << Case.Value;
    EXPECT_EQ(Fresh.CanUndo(), Case.IsSet) << Case.Value;
    for (std::size_t Index = 0; Index < 2; ++Index)
      EXPECT_EQ(StyleValue(Fresh.Document().Entries[Index].Style, Case.Kind), Case.Written);
    EXPECT_EQ(StyleValue(Fresh.Document().Entries[2].Style, Case.Kind), "") << "not selected";
    if (!Case.IsSet) continue;
    // Setting the already written form again changes nothing, so it is refused as a step.
    EXPECT_FALSE(Fresh.SetStyle(Case.Kind, Case.Written)) << "the same again is no step";
    ASSERT_TRUE(Fresh.Undo());
    // One undo empties the history although two entries changed: the value is one step for the
    // whole selection.
    EXPECT_FALSE(Fresh.CanUndo());
    EXPECT_EQ(StyleValue(Fresh.Document().Entries[0].Style, Case.Kind), "");
    ASSERT_TRUE(Fresh.Redo());
    EXPECT_EQ(StyleValue(Fresh.Document().Entries[1].Style, Case.Kind), Case.Written);
    // An empty value clears the key; that is a change, so it returns true.
    ASSERT_TRUE(Fresh.SetStyle(Case.Kind, ""));
    EXPECT_EQ(StyleValue(Fresh.Document().Entries[1].Style, Case.Kind), "") << "cleared";
  }
  // Back on the fixture's model, the step's name is checked once, for a hint.
  Model.Select(0, false);
  ASSERT_TRUE(Model.SetStyle(skHint, "Installs it"));
  EXPECT_EQ(Model.UndoName(), "Hint");
}

// SetNumber and SetText accept only fields of their own type. For the kind, 4 and -1 are refused
// while btRunByPlatform is taken.
TEST_F(TDesignFixture, KindsTheLauncherRefusesAreNotSet) {
  Model.Select(0, false);
  EXPECT_FALSE(Model.SetNumber(epButtonType, 4));
  EXPECT_FALSE(Model.SetNumber(epButtonType, -1));
  EXPECT_FALSE(Model.SetNumber(epCaption, 1));  // not a number field
  EXPECT_FALSE(Model.SetText(epLeft, "10"));    // not a text field
  EXPECT_TRUE(Model.SetNumber(epButtonType, btRunByPlatform));
  EXPECT_TRUE(Model.SetText(epTargetNT, "\\nt\\setup.exe"));
  EXPECT_EQ(Model.Document().Entries[0].ButtonType, btRunByPlatform);
  EXPECT_EQ(Model.Document().Entries[0].TargetNT, "\\nt\\setup.exe");
}

// The caption and the picture are two steps. The first undo restores only the picture "\back.jpg"
// and leaves the caption "Product Setup". The second restores "Setup", and two redos bring both
// back.
TEST_F(TDesignFixture, MenuCaptionAndPictureUndoSeparately) {
  ASSERT_TRUE(Model.SetMenuCaption("Product Setup"));
  ASSERT_TRUE(Model.SetBackGroundPic("\\pictures\\menu.png"));
  ASSERT_TRUE(Model.Undo());
  EXPECT_EQ(Model.Document().Caption, "Product Setup");
  EXPECT_EQ(Model.Document().BackGroundPic, "\\back.jpg");
  ASSERT_TRUE(Model.Undo());
  EXPECT_EQ(Model.Document().Caption, "Setup");
  ASSERT_TRUE(Model.Redo());
  ASSERT_TRUE(Model.Redo());
  EXPECT_EQ(Model.Document().BackGroundPic, "\\pictures\\menu.png");
}

// All 200 widths, 101 to 300, are kept. After 150 undos 50 steps remain, so the width is 101 + 49
// = 150. The new height step drops the 150 steps waiting to be redone, so 51 undos (50 widths and
// the height) reach the fixture's 100 by 30 with nothing left.
TEST_F(TDesignFixture, HistoryIsUnlimitedAndANewEditClearsRedo) {
  Model.Select(0, false);
  for (int Step = 0; Step < 200; ++Step) ASSERT_TRUE(Model.SetNumber(epWidth, 101 + Step));
  for (int Step = 0; Step < 150; ++Step) ASSERT_TRUE(Model.Undo());
  EXPECT_EQ(Model.Document().Entries[0].Width, 150);
  ASSERT_TRUE(Model.SetNumber(epHeight, 44));
  EXPECT_FALSE(Model.CanRedo());
  for (int Step = 0; Step < 51; ++Step) ASSERT_TRUE(Model.Undo());
  EXPECT_FALSE(Model.CanUndo());
  EXPECT_EQ(Model.Document().Entries[0].Width, 100);
  EXPECT_EQ(Model.Document().Entries[0].Height, 30);
}

// A's left goes 21, then 22 (saved), then 23. The saved marker belongs to the step, not to how the
// document looks: undoing to 22 is unmodified, going back to 21 is modified, and redoing to 22 is
// unmodified again.
TEST_F(TDesignFixture, SavedStateSurvivesUndoAndRedoBackToIt) {
  Model.Select(0, false);
  ASSERT_TRUE(Model.MoveSelection(1, 0));
  Model.MarkSaved();
  EXPECT_FALSE(Model.IsModified());
  ASSERT_TRUE(Model.MoveSelection(1, 0));
  EXPECT_TRUE(Model.IsModified());
  ASSERT_TRUE(Model.Undo());
  EXPECT_FALSE(Model.IsModified());
  ASSERT_TRUE(Model.Undo());
  EXPECT_TRUE(Model.IsModified());  // older than what was saved
  ASSERT_TRUE(Model.Redo());
  EXPECT_FALSE(Model.IsModified());
  // Undone past the save and edited anew: the saved state can never come back,
  // even where the document happens to look the same.
  ASSERT_TRUE(Model.Undo());
  // A new move to 22 gives the same left as when saved, yet the model is modified, because the
  // redo step that held the saved state has been dropped.
  ASSERT_TRUE(Model.MoveSelection(1, 0));
  EXPECT_TRUE(Model.IsModified());
  // Back at 21 with the saved step gone for good, the model stays modified.
  ASSERT_TRUE(Model.Undo());
  EXPECT_TRUE(Model.IsModified());
}

// The selection follows its entries through edits made and taken back in turn.
TEST_F(TDesignFixture, SelectionStaysOnItsEntriesThroughDeleteDuplicateAndReorder) {
  // Fixture order is A B C @@@, with B and @@@ selected; the trailing comments give the order
  // after each edit.
  Model.Select(1, false);
  Model.Select(3, true);
  // B moves from 1 to 2 and @@@ from 3 to 0, and the selection follows them.
  ASSERT_TRUE(Model.MoveEntry(3, 0));  // @@@ A B C
  EXPECT_EQ(Model.Selection().Items(), (TSelected{0, 2}));
  // Only A is selected, now at index 1.
  Model.Select(1, false);
  ASSERT_TRUE(Model.DeleteSelection());  // @@@ B C
  EXPECT_TRUE(Model.Selection().Empty());
  Model.Select(2, false);
  // The copy of C is appended at 3 and becomes the whole selection.
  ASSERT_TRUE(Model.DuplicateSelection());  // @@@ B C C
  EXPECT_EQ(Model.Selection().Items(), (TSelected{3}));
  Model.Select(0, true);
  // Deletes @@@ at 0 and the copy at 3.
  ASSERT_TRUE(Model.DeleteSelection());  // B C
  EXPECT_EQ(CaptionsOf(Model.Document()), (std::vector<std::string>{"B", "C"}));
  // This selection, C at 1, is made after the delete and is not what undo restores.
  Model.Select(1, false);
  // Undoing the delete brings back both entries at their old places, together with the selection
  // {0,3} that was deleted.
  ASSERT_TRUE(Model.Undo());
  EXPECT_EQ(Model.Selection().Items(), (TSelected{0, 3}));
  EXPECT_EQ(CaptionsOf(Model.Document()), (std::vector<std::string>{"@@@", "B", "C", "C"}));
}

TEST(SelectionUpkeep, IndicesShiftPastRemovedInsertedAndMovedEntries) {
  TSelection Selection;
  for (std::size_t Index : {0, 2, 5, 7}) Selection.Add(Index);
  Selection.AfterRemoval({2, 3, 6});
  EXPECT_EQ(Selection.Items(), (TSelected{0, 3, 4}));
  Selection.AfterInsertion(3);
  EXPECT_EQ(Selection.Items(), (TSelected{0, 4, 5}));
  Selection.AfterMove(0, 5);
  EXPECT_EQ(Selection.Items(), (TSelected{3, 4, 5}));
  Selection.AfterMove(5, 1);
  EXPECT_EQ(Selection.Items(), (TSelected{1, 4, 5}));
}

// With nothing selected, SelectNext takes entry 0, and the fifth press wraps from 3 back to 0.
TEST_F(TDesignFixture, TabWalksEveryEntryInOrderAndWraps) {
  std::vector<std::size_t> Visited;
  for (int Press = 0; Press < 5; ++Press) {
    Model.SelectNext();
    Visited.push_back(Model.Selection().First());
  }
  EXPECT_EQ(Visited, (TSelected{0, 1, 2, 3, 0}));
  // From 0, SelectPrevious wraps to the last entry, 3.
  Model.SelectPrevious();
  EXPECT_EQ(Model.Selection().Items(), (TSelected{3}));
  Model.ClearSelection();
  // With nothing selected, SelectPrevious starts at the last entry.
  Model.SelectPrevious();
  EXPECT_EQ(Model.Selection().Items(), (TSelected{3}));
  Model.SelectAll();
  EXPECT_EQ(Model.Selection().Count(), 4u);
  // Changing the selection is not an edit and leaves no step.
  EXPECT_FALSE(Model.CanUndo());  // selecting is no edit

  // A model with no entries: neither direction selects anything.
  TDesignModel Empty;
  Empty.SelectNext();
  Empty.SelectPrevious();
  EXPECT_TRUE(Empty.Selection().Empty());
}

// The second button starts where the first one is, 182,150, and is put 8 right and 8 down, at
// 190,158.
TEST_F(TDesignFixture, NewControlsStepAsideFromOnesAtTheSamePlace) {
  ASSERT_TRUE(Model.AddPushButton());
  ASSERT_TRUE(Model.AddPushButton());
  EXPECT_EQ(RectsOf(Model.Document()).back(), (TDesignRect{190, 158, 170, 36}));
}

}  // namespace

// A run of arrow presses on one selection is one step, which undo takes back whole; a
// new selection or a save in between starts a new one.
TEST_F(TDesignFixture, NudgesOfOneSelectionMergeIntoOneStep) {
  // Only A is selected; 20 small nudges and one large one make a single "Move" step. The expected
  // 41,31 holds when twenty NudgeSteps add 20 to 21 and one LargeNudgeStep adds 10 to 21.
  Model.Select(0, false);
  for (int Press = 0; Press < 20; ++Press) ASSERT_TRUE(Model.MoveSelection(NudgeStep, 0));
  ASSERT_TRUE(Model.MoveSelection(0, LargeNudgeStep));
  EXPECT_EQ(Model.UndoName(), "Move");
  // One undo takes all 21 nudges back to 21,21 and leaves nothing to undo.
  ASSERT_TRUE(Model.Undo());
  EXPECT_EQ(EntryRect(Model.Document().Entries[0]), (TDesignRect{21, 21, 100, 30}));
  EXPECT_FALSE(Model.CanUndo());
  ASSERT_TRUE(Model.Redo());
  EXPECT_EQ(EntryRect(Model.Document().Entries[0]), (TDesignRect{41, 31, 100, 30}));

  // Selecting B alone starts a new run, so undoing its nudge leaves A's merged step in place.
  Model.Select(1, false);
  ASSERT_TRUE(Model.MoveSelection(NudgeStep, 0));
  ASSERT_TRUE(Model.Undo());
  EXPECT_EQ(Model.Document().Entries[0].Left, 41) << "the other selection's step stays";

  // A save ends the run: the nudge after it is its own step, and undoing it returns to the saved
  // state.
  ASSERT_TRUE(Model.MoveSelection(NudgeStep, 0));
  Model.MarkSaved();
  ASSERT_TRUE(Model.MoveSelection(NudgeStep, 0));
  ASSERT_TRUE(Model.Undo());
  EXPECT_FALSE(Model.IsModified()) << "the nudge before the save was merged into the one after";
}

// The Edit menu names each step: "Undo Move", "Redo Delete".
TEST_F(TDesignFixture, EveryStepHasTheNameTheEditMenuShows) {
  // Each case makes one edit with A and C selected, and names the step as the Edit menu shows it.
  const struct {
    const char* Name;
    std::function<bool(TDesignModel&)> Edit;
  } Cases[] = {
      {"Delete", [](TDesignModel& M) { return M.DeleteSelection(); }},
      {"Duplicate", [](TDesignModel& M) { return M.DuplicateSelection(); }},
      {"Add", [](TDesignModel& M) { return M.AddClickArea(); }},
      {"Width", [](TDesignModel& M) { return M.SetNumber(epWidth, 120); }},
      {"Caption", [](TDesignModel& M) { return M.SetText(epCaption, "Go"); }},
      {"Menu caption", [](TDesignModel& M) { return M.SetMenuCaption("New"); }},
      {"Align", [](TDesignModel& M) { return M.Arrange(arAlignLefts); }},
      {"Order", [](TDesignModel& M) { return M.MoveEntry(0, 2); }},
      {"Move",
       [](TDesignModel& M) {
         // 30,30 lies inside A (21..121 by 21..51). Dragging to 60,50 and ending the drag makes
         // one "Move" step.
         M.BeginDrag({30, 30}, dmMove);
         M.DragTo({60, 50}, false);
         M.EndDrag();
         return true;
       }},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // A new model per case, so each step is the only one in its history.
    TDesignModel Fresh{ThreeButtonsAndAnArea()};
    Fresh.Select(0, false);
    Fresh.Select(2, true);
    ASSERT_TRUE(Case.Edit(Fresh));
    EXPECT_EQ(Fresh.UndoName(), Case.Name);
    // A fresh step leaves nothing to redo, so the redo name is empty.
    EXPECT_EQ(Fresh.RedoName(), "");
    ASSERT_TRUE(Fresh.Undo());
    // After the undo, the same name moves to the redo side.
    EXPECT_EQ(Fresh.RedoName(), Case.Name);
  }
}
