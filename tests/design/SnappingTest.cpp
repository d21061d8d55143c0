// Snapping of moving edges to the grid and to other controls, and the guides it reports.
#include <gtest/gtest.h>

#include "USnapping.h"

namespace {

// One fixed neighbour, spanning x 100 to 160 and y 100 to 120, that every snap and guide case
// below measures against.
const std::vector<TDesignRect> Other = {{100, 100, 60, 20}};  // centre 130,110

struct TSnapCase {
  const char* Name;
  TDesignRect Proposed;
  TMovingEdges Edges;
  TSnapShift Shift;
};

// Only the third of the four flags is set, for a resize that drags the right edge alone.
const TMovingEdges RightEdge{false, false, true, false};

class TSnapTest : public testing::TestWithParam<TSnapCase> {};

TEST_P(TSnapTest, ShiftsTheNearestLine) {
  EXPECT_EQ(SnapShift(GetParam().Proposed, GetParam().Edges, Other), GetParam().Shift);
}

// CentreToOthersCentre: centre x is 115 + 32/2 = 131 against the neighbour's 130, so -1.
// ControlBeatsAnEquallyNearGrid: left 102 lies 2 from the neighbour's 100 and 2 from the grid's
// 104, and the neighbour wins.
INSTANTIATE_TEST_SUITE_P(
    Snapping, TSnapTest,
    testing::Values(TSnapCase{"LeftToGridBelow", {11, 43, 10, 10}, AllEdges, {-3, -3}},
                    TSnapCase{"LeftToGridAbove", {13, 45, 16, 16}, AllEdges, {3, 3}},
                    TSnapCase{"NegativePlacesToo", {-3, -5, 16, 16}, AllEdges, {3, -3}},
                    TSnapCase{"OnTheGridStays", {296, 248, 16, 8}, AllEdges, {0, 0}},
                    TSnapCase{"CentreToOthersCentre", {115, 300, 32, 4}, AllEdges, {-1, 0}},
                    TSnapCase{"ControlBeatsAnEquallyNearGrid", {102, 300, 5, 4}, AllEdges, {-2, 0}},
                    TSnapCase{"ResizeMovesOnlyItsEdge", {22, 20, 85, 20}, RightEdge, {-3, 0}},
                    TSnapCase{"ResizedEdgeToOthersRight", {20, 20, 138, 20}, RightEdge, {2, 0}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(Guides, MarkEveryLineMetWithTheExtentOfBothControls) {
  // Left on the other's left, and centre on its centre row.
  const TDesignRect Placed{100, 200, 20, 40};
  // The guide runs from the neighbour's top, 100, to Placed's bottom, 240.
  EXPECT_EQ(GuidesFor(Placed, AllEdges, Other), (std::vector<TGuide>{{true, 100, 100, 240}}));
  const TDesignRect Beside{200, 90, 20, 40};  // centre row 110
  EXPECT_EQ(GuidesFor(Beside, AllEdges, Other), (std::vector<TGuide>{{false, 110, 100, 220}}));
  // A resize reports only the edge it moves.
  EXPECT_TRUE(GuidesFor(Placed, RightEdge, Other).empty());
}

// Left 50, centre 55 and right 60 each meet both column controls, so every guide spans 0 to the
// lower control's bottom, 310.
TEST(Guides, OneLineMetByTwoControlsIsOneLongGuide) {
  const std::vector<TDesignRect> Column = {{50, 0, 10, 10}, {50, 300, 10, 10}};
  EXPECT_EQ(GuidesFor({50, 100, 10, 10}, AllEdges, Column),
            (std::vector<TGuide>{{true, 50, 0, 310}, {true, 55, 0, 310}, {true, 60, 0, 310}}));
}

}  // namespace
