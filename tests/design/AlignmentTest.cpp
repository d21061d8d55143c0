// Arranging several controls: each arrangement on one group of three.
#include <gtest/gtest.h>

#include "UAlignment.h"

namespace {

// Three controls of different sizes, not in order from the left.
const std::vector<TDesignRect> Group = {{50, 10, 40, 20}, {10, 60, 20, 30}, {200, 30, 60, 10}};

// Name becomes the instantiated test's suffix through the lambda below.
struct TArrangeCase {
  const char* Name;
  TArrangement Arrangement;
  std::vector<TDesignRect> Expected;
};

class TArrangeTest : public testing::TestWithParam<TArrangeCase> {};

TEST_P(TArrangeTest, ArrangesTheGroup) {
  EXPECT_EQ(Arranged(Group, GetParam().Arrangement), GetParam().Expected);
}

// Rects are left, top, width, height. Rights aligns to the rightmost edge, 200+60=260, so the
// first left is 260-40=220. Bottoms aligns to 60+30=90. SameWidth and SameHeight take the largest
// values, 60 and 30. Distributing keeps the two outer controls and moves only the middle one.
INSTANTIATE_TEST_SUITE_P(
    Alignment, TArrangeTest,
    testing::Values(
        TArrangeCase{"Lefts", arAlignLefts, {{10, 10, 40, 20}, {10, 60, 20, 30}, {10, 30, 60, 10}}},
        TArrangeCase{
            "Rights", arAlignRights, {{220, 10, 40, 20}, {240, 60, 20, 30}, {200, 30, 60, 10}}},
        TArrangeCase{"Tops", arAlignTops, {{50, 10, 40, 20}, {10, 10, 20, 30}, {200, 10, 60, 10}}},
        TArrangeCase{
            "Bottoms", arAlignBottoms, {{50, 70, 40, 20}, {10, 60, 20, 30}, {200, 80, 60, 10}}},
        // The group spans 10..260 (centre 135) by 10..90 (centre 50).
        TArrangeCase{
            "CentresX", arAlignCentresX, {{115, 10, 40, 20}, {125, 60, 20, 30}, {105, 30, 60, 10}}},
        TArrangeCase{
            "CentresY", arAlignCentresY, {{50, 40, 40, 20}, {10, 35, 20, 30}, {200, 45, 60, 10}}},
        TArrangeCase{
            "SameWidth", arSameWidth, {{50, 10, 60, 20}, {10, 60, 60, 30}, {200, 30, 60, 10}}},
        TArrangeCase{
            "SameHeight", arSameHeight, {{50, 10, 40, 30}, {10, 60, 20, 30}, {200, 30, 60, 30}}},
        // From the left 10..30, then 40 wide, then 200..260: 130 free, 65 each side.
        TArrangeCase{
            "DistributeX", arDistributeX, {{95, 10, 40, 20}, {10, 60, 20, 30}, {200, 30, 60, 10}}},
        // From the top 10..30, 30..40, 60..90: 20 free, 10 each.
        TArrangeCase{
            "DistributeY", arDistributeY, {{50, 10, 40, 20}, {10, 60, 20, 30}, {200, 40, 60, 10}}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(Distribute, UnevenSpaceWidensTheFirstGapsAndKeepsTheEndsInPlace) {
  // 0..10, three of width 10, 102..112: 62 free over 4 gaps gives 16, 16, 15, 15.
  const std::vector<TDesignRect> Row = {
      {0, 0, 10, 5}, {40, 0, 10, 5}, {50, 0, 10, 5}, {60, 0, 10, 5}, {102, 0, 10, 5}};
  const auto Spread = Arranged(Row, arDistributeX);
  std::vector<int> Lefts;
  for (const TDesignRect& Rect : Spread) Lefts.push_back(Rect.Left);
  // Each left is the previous left plus its width plus the gap: 0+10+16=26, 26+10+16=52,
  // 52+10+15=77, and 77+10+15=102 lands back where the last control was.
  EXPECT_EQ(Lefts, (std::vector<int>{0, 26, 52, 77, 102}));
}

TEST(Distribute, OverlappingControlsSpreadWithNegativeGaps) {
  // The middle left is the first control's right edge plus the gap: 0+50-40=10.
  const std::vector<TDesignRect> Pile = {{0, 0, 50, 5}, {5, 0, 50, 5}, {20, 0, 50, 5}};
  // 0..70 holds 150 units: gaps of -40.
  EXPECT_EQ(Arranged(Pile, arDistributeX)[1].Left, 10);
}

TEST(Distribute, TwoControlsAndOneStayAsTheyAre) {
  const std::vector<TDesignRect> Pair = {{0, 0, 10, 10}, {50, 0, 10, 10}};
  // Two controls leave none between them to move, and a single control aligned to its own left
  // edge stays as it is.
  EXPECT_EQ(Arranged(Pair, arDistributeX), Pair);
  EXPECT_EQ(Arranged({Pair[1]}, arAlignLefts), std::vector<TDesignRect>{Pair[1]});
}

}  // namespace
