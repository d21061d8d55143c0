// Drags as a view makes them: begun, moved many times, ended: one undo step each.
#include "DesignFixture.h"
#include "UAutoScroll.h"

namespace {

TEST_F(TDesignFixture, AMoveDragIsOneUndoStep) {
  Model.PressAt({30, 30}, false);  // on A
  ASSERT_EQ(Model.Dragging(), dmMove);
  for (int X = 31; X <= 70; ++X) Model.DragTo({X, 30}, false);
  EXPECT_EQ(EntryRect(Model.Document().Entries[0]), (TDesignRect{61, 21, 100, 30}));
  Model.EndDrag();
  EXPECT_EQ(Model.Dragging(), dmNone);
  ASSERT_TRUE(Model.Undo());
  EXPECT_EQ(EntryRect(Model.Document().Entries[0]), (TDesignRect{21, 21, 100, 30}));
  EXPECT_FALSE(Model.CanUndo());
  ASSERT_TRUE(Model.Redo());
  EXPECT_EQ(EntryRect(Model.Document().Entries[0]), (TDesignRect{61, 21, 100, 30}));
}

TEST_F(TDesignFixture, ADragBackToWhereItStartedLeavesNoStep) {
  Model.PressAt({30, 30}, false);
  Model.DragTo({90, 90}, false);
  Model.DragTo({30, 30}, false);
  Model.EndDrag();
  EXPECT_FALSE(Model.CanUndo());
  EXPECT_FALSE(Model.IsModified());
}

TEST_F(TDesignFixture, DraggingKeepsTheSelectionInsideTheWindow) {
  Model.Select(0, false);
  Model.Select(2, true);
  Model.PressAt({310, 210}, false);  // on C, which moves A along
  Model.DragTo({1000, -1000}, false);
  Model.EndDrag();
  // The pair's box spans 21..401 by 21..231: it stops at the right and top edges.
  EXPECT_EQ(EntryRect(Model.Document().Entries[0]), (TDesignRect{155, 0, 100, 30}));
  EXPECT_EQ(EntryRect(Model.Document().Entries[2]), (TDesignRect{435, 180, 100, 30}));
}

TEST_F(TDesignFixture, AControlAlreadyOutsideIsNotPulledInButGoesNoFurtherOut) {
  Model.Select(0, false);
  ASSERT_TRUE(Model.SetNumber(epLeft, -50));
  Model.PressAt({-40, 30}, false);
  Model.DragTo({-60, 30}, false);
  EXPECT_EQ(Model.Document().Entries[0].Left, -50);
  Model.DragTo({-30, 30}, false);
  EXPECT_EQ(Model.Document().Entries[0].Left, -40);
  Model.EndDrag();
}

TEST_F(TDesignFixture, ResizeByAHandleNeverGoesBelowOneUnit) {
  Model.Select(0, false);
  Model.PressAt({121, 51}, false);  // A's bottom right corner
  ASSERT_EQ(Model.Dragging(), dmResize);
  Model.DragTo({0, 0}, false);
  EXPECT_EQ(EntryRect(Model.Document().Entries[0]), (TDesignRect{21, 21, 1, 1}));
  Model.DragTo({140, 60}, false);
  Model.EndDrag();
  EXPECT_EQ(EntryRect(Model.Document().Entries[0]), (TDesignRect{21, 21, 119, 39}));
  ASSERT_TRUE(Model.Undo());
  EXPECT_EQ(EntryRect(Model.Document().Entries[0]), (TDesignRect{21, 21, 100, 30}));
}

TEST_F(TDesignFixture, ResizeByAnEdgeHandleMovesThatEdgeOnly) {
  Model.Select(1, false);
  Model.PressAt({21, 116}, false);  // B's left edge, middle
  Model.DragTo({-30, 0}, false);    // the window's edge stops it
  Model.EndDrag();
  EXPECT_EQ(EntryRect(Model.Document().Entries[1]), (TDesignRect{0, 101, 121, 30}));
}

TEST_F(TDesignFixture, MoveSnapsToTheGridAndToOtherControlsUnlessSnappingIsOff) {
  Model.PressAt({30, 110}, false);  // on B at 21,101
  Model.DragTo({33, 113}, true);    // proposed 24,104: left on the grid line 24, top on 104
  EXPECT_EQ(EntryRect(Model.Document().Entries[1]), (TDesignRect{24, 104, 100, 30}));
  EXPECT_TRUE(Model.Guides().empty());
  // Proposed 302,103: C's left (301) is nearer than the grid (304); the top goes to 104.
  Model.DragTo({311, 112}, true);
  EXPECT_EQ(EntryRect(Model.Document().Entries[1]), (TDesignRect{301, 104, 100, 30}));
  // In line with C's left, centre and right; the click area's left too.
  EXPECT_EQ(
      Model.Guides(),
      (std::vector<TGuide>{{true, 301, 21, 231}, {true, 351, 104, 231}, {true, 401, 104, 231}}));
  Model.DragTo({311, 112}, false);
  EXPECT_EQ(EntryRect(Model.Document().Entries[1]), (TDesignRect{302, 103, 100, 30}));
  EXPECT_TRUE(Model.Guides().empty());
  Model.EndDrag();
  EXPECT_TRUE(Model.Guides().empty());
}

TEST_F(TDesignFixture, RubberBandSelectsWhatItTouchesAndToggleKeepsTheRest) {
  Model.PressAt({5, 5}, false);
  ASSERT_EQ(Model.Dragging(), dmRubberBand);
  Model.DragTo({40, 110}, false);
  EXPECT_EQ(Model.RubberBand(), (TDesignRect{5, 5, 35, 105}));
  EXPECT_EQ(Model.Selection().Items(), (std::vector<std::size_t>{0, 1}));
  Model.EndDrag();
  EXPECT_FALSE(Model.RubberBand());
  Model.PressAt({500, 300}, true);
  Model.DragTo({400, 220}, false);
  Model.EndDrag();
  EXPECT_EQ(Model.Selection().Items(), (std::vector<std::size_t>{0, 1, 2}));
  Model.PressAt({500, 300}, false);  // empty: starts afresh
  Model.EndDrag();
  EXPECT_TRUE(Model.Selection().Empty());
  EXPECT_FALSE(Model.CanUndo());
}

TEST_F(TDesignFixture, ToggleClickAddsAndTakesAwayWithoutMoving) {
  Model.PressAt({30, 30}, false);
  Model.EndDrag();
  Model.PressAt({30, 110}, true);
  EXPECT_EQ(Model.Dragging(), dmNone);
  EXPECT_EQ(Model.Selection().Items(), (std::vector<std::size_t>{0, 1}));
  Model.PressAt({30, 30}, true);
  EXPECT_EQ(Model.Selection().Items(), (std::vector<std::size_t>{1}));
}

TEST_F(TDesignFixture, UndoDuringADragEndsTheDragFirst) {
  Model.PressAt({30, 30}, false);
  Model.DragTo({50, 30}, false);
  ASSERT_TRUE(Model.Undo());
  EXPECT_EQ(Model.Dragging(), dmNone);
  EXPECT_EQ(Model.Document().Entries[0].Left, 21);
  EXPECT_TRUE(Model.CanRedo());
}

// Past the canvas's edge the view scrolls along, the faster the farther past; inside, not.
TEST(AutoScrollTest, StepsGrowWithTheDistancePastTheEdgeUpToTheFastest) {
  const struct {
    int Pointer, Step;
  } Cases[] = {{0, 0},    {199, 0}, {200, 1},   {204, 5},   {260, 40},
               {900, 40}, {-1, -1}, {-12, -12}, {-500, -40}};
  for (const auto& Case : Cases)
    EXPECT_EQ(AutoScrollStep(Case.Pointer, 200, 40), Case.Step) << "pointer at " << Case.Pointer;
}

}  // namespace
