// What the pointer finds: controls stacked as the launcher stacks them, handles, bands.
#include "DesignFixture.h"

namespace {

// A click area under two overlapping push buttons, and one over the picture alone,
// as the launcher's window contract places them.
TDesignDocument StackedMenu() {
  TDesignDocument Document;
  Document.Entries = {MakeEntry(10, 10, 100, 30, "First"), MakeEntry(0, 0, 200, 100, "@@@"),
                      MakeEntry(60, 20, 100, 30, "Last"), MakeEntry(0, 0, 50, 50, "@@@")};
  return Document;
}

TEST(HitTest, PushButtonsLieAboveClickAreasAndLaterAboveEarlier) {
  const TDesignDocument Document = StackedMenu();
  EXPECT_EQ(EntryAt(Document, {20, 20}), 0u);   // First over both areas
  EXPECT_EQ(EntryAt(Document, {70, 25}), 2u);   // Last over First
  EXPECT_EQ(EntryAt(Document, {5, 5}), 3u);     // the later area over the earlier
  EXPECT_EQ(EntryAt(Document, {100, 80}), 1u);  // the area alone
  EXPECT_EQ(EntryAt(Document, {300, 200}), std::nullopt);
  // The right and bottom edges lie outside a control.
  EXPECT_EQ(EntryAt(Document, {200, 50}), std::nullopt);
  // The Win32 launcher's earlier push buttons lie on top.
  EXPECT_EQ(EntryAt(Document, {70, 25}, bsEarlierButtonsOnTop), 0u);
}

TEST(HitTest, HandlesOfTheSelectionOnly) {
  const TDesignDocument Document = StackedMenu();
  TSelection Selection;
  EXPECT_EQ(HandleAt(Document, Selection, {10, 10}), std::nullopt);
  Selection.Add(0);
  const struct {
    TDesignPoint Point;
    THandle Handle;
  } Cases[] = {{{10, 10}, hdTopLeft},   {{60, 10}, hdTop},          {{110, 10}, hdTopRight},
               {{110, 25}, hdRight},    {{112, 42}, hdBottomRight}, {{60, 40}, hdBottom},
               {{8, 40}, hdBottomLeft}, {{13, 22}, hdLeft}};
  for (const auto& Case : Cases)
    EXPECT_EQ(HandleAt(Document, Selection, Case.Point), (THandleHit{0, Case.Handle}))
        << Case.Point.X << "," << Case.Point.Y;
  EXPECT_EQ(HandleAt(Document, Selection, {60, 25}), std::nullopt);
  EXPECT_EQ(HandleAt(Document, Selection, {14, 10}), std::nullopt);
}

TEST(HitTest, RubberBandTouchesWhatItIntersects) {
  const TDesignDocument Document = StackedMenu();
  EXPECT_EQ(EntriesTouching(Document, {150, 5, 20, 20}), (std::vector<std::size_t>{1, 2}));
  EXPECT_EQ(EntriesTouching(Document, {200, 100, 50, 50}), (std::vector<std::size_t>{}));
}

}  // namespace
