/*
 * Checks the hand evaluator in two ways: by counting the types over the complete set of five-card
 * hands, and on picked hands of two to seven cards. Cards are codes, suit * 16 + rank, with the
 * ace as rank 1.
 */
#include <gtest/gtest.h>

#include "tables/texas/hand_evaluator.h"

namespace quill {
namespace {

int TypeOf(const std::vector<int>& cards) { return UIGame4CardTypeJudgeLogic::GetCardType({}, cards); }

/// From a text such as "As Td 2c".
std::vector<int> Codes(std::string_view text) {
  std::vector<int> codes;
  for (std::size_t i = 0; i < text.size(); i += 3) {
    // The space stands at 0 so that the ace gets rank 1: "As" is 3 * 16 + 1 = 49.
    const std::size_t rank = std::string_view(" A23456789TJQK").find(text[i]);
    codes.push_back(static_cast<int>(std::string_view("dhcs").find(text[i + 1]) * 16 + rank));
  }
  return codes;
}

void CountHands(std::vector<int>& hand, int from, std::array<int, 11>& counts) {
  if (hand.size() == 5) return void(++counts.at(TypeOf(hand)));
  // Starting above the last card gives each set of five once, 2,598,960 in all.
  for (int card = from; card < 52; ++card) {
    hand.push_back(card / 13 * 16 + card % 13 + 1);
    CountHands(hand, card + 1, counts);
    hand.pop_back();
  }
}

TEST(EvaluatorTest, GivesTheKnownCountsOverAllFiveCardHands) {
  std::vector<int> hand;
  std::array<int, 11> counts{};
  CountHands(hand, 0, counts);
  // The index is the type: 1 is a high card, 10 a royal flush, and 0 must not occur.
  EXPECT_EQ(counts, (std::array{0, 1'302'540, 1'098'240, 123'552, 54'912, 10'200, 5'108, 3'744, 624, 36, 4}));
}

TEST(EvaluatorTest, FindsTheBestOfTwoToSevenCards) {
  const std::pair<std::string_view, int> cases[] = {
      {"As Ks", 1},
      {"9s 9d", 2},
      {"Js Qd Kc Ah 2s 7d 8d", 1},
      {"2s 2d 3c 3h 4s 4d Kd", 3},
      {"As 2d 3c 4h 5s 5d 4d", 5},
      {"9s Td Jc Qh Ks Ad", 5},
      {"5h 6h 7h 8h 9s Kh 2c", 6},
      {"7s 7d 7c 8h 8s 8d Kd", 7},
      {"7s 7d 7c 7h 8s 8d 8c", 8},
      {"Ah 2h 3h 4h 5h 6s Kh", 9},
      {"9c Tc Jc Qc Kc Ac 2c", 10},
  };
  for (const auto& [cards, type] : cases) EXPECT_EQ(TypeOf(Codes(cards)), type) << cards;
}

TEST(EvaluatorTest, IgnoresCodesThatAreNoCards) {
  // The one valid card is the 1; the doubled codes must not pass for a pair.
  EXPECT_EQ(TypeOf({0, 0, 14, 14, 65, 65, -15, 9999, 1}), 1);
}

}  // namespace
}  // namespace quill
