/*
 * Checks the pure functions for hand types, points and chip levels against tables of inputs,
 * without a client or server.
 */
#include <gtest/gtest.h>

#include "tables/domino/chip_pile.h"
#include "tables/domino/domino_judge.h"

namespace quill::Game5 {
namespace {

using enum enLanguage_Domino;

// A code's two digits are the pips of its halves. Each series is tried on both sides of its bound:
// 66, 56, 55, 24 makes 39 and is big, but 23 in place of 24 makes 38 and is nothing; 0, 1, 2, 24
// makes 9 and is small, but 25 makes 10. Three doubles alone are no twin series.
TEST(DominoJudgeTest, NamesTheSpecialHandsUpToTheirBounds) {
  const std::pair<std::vector<int>, std::optional<enLanguage_Domino>> cases[] = {
      {{60, 15, 42, 33}, KEY_GAME5_WIN_TYPE_SIX_GOD},
      {{33, 44, 55, 66}, KEY_GAME5_WIN_TYPE_TWIN_SERIES},
      {{66, 56, 55, 24}, KEY_GAME5_WIN_TYPE_BIG_SERIES},
      {{66, 56, 55, 23}, std::nullopt},
      {{0, 1, 2, 24}, KEY_GAME5_WIN_TYPE_SMALL_SERIES},
      {{0, 1, 2, 25}, std::nullopt},
      {{0, 11, 22}, std::nullopt}};
  for (const auto& [codes, hand] : cases)
    EXPECT_EQ(UIGame5CardTypeJudgeLogic::GetCardType(codes), hand) << testing::PrintToString(codes);
}

TEST(DominoJudgeTest, CountsEachPairModuloTen) {
  // 1+2+3+4 is 10 and leaves 0; 5+6+6+5 is 22 and leaves 2.
  EXPECT_EQ(PairPointsText({12, 34, 56, 65}), "0/2");
  EXPECT_EQ(PairPointsText({66, 55, 40}), "2/4");
  // A third domino counts by itself, but a first one without its partner leaves both points at 0.
  EXPECT_EQ(PairPointsText({45}), "0/0");
}

TEST(ChipLevelsTest, EveryAmountHasALevel) {
  const ChipLevels levels{.mChipsImage = {}, .mMaxGold = 40'000};
  // Level 2 includes both its ends, a quarter and a half of mMaxGold.
  for (const auto& [amount, level] : {std::pair{9'999, 1}, {10'000, 2}, {20'000, 2}, {20'001, 3}})
    EXPECT_EQ(levels.GetTargetChipsLevel(amount), level) << amount;
}

}  // namespace
}  // namespace quill::Game5
