/*
 * Calls the rules of cards, bets, bots and prizes directly, with no house, guests or messages
 * around them. The two judges are given hands sorted from weakest to strongest, and each hand is
 * compared with the one before it, so the order of those tables is part of the test. The other
 * tests set up a single situation or a few amounts and check the outcome. No state is shared
 * between the tests.
 */
#include <gmock/gmock.h>

#include "card_codes.h"
#include "server/rules/betting.h"
#include "server/rules/domino_hand.h"
#include "server/rules/machine_prizes.h"
#include "server/rules/poker_hand.h"
#include "server/tables/bot.h"

namespace quill::server {
namespace {

using testing::ElementsAre;

TEST(PokerJudge, RanksHandsInOrder) {
  // The ace also counts low: A-2-3-4-5 is the weakest straight, below the one up to 6 and the one
  // up to the ace. A 0 is a ten and an X a joker. Of three pairs only two count, and the best card
  // left decides, so the hand with the K beats the one with the 4.
  constexpr std::pair<std::string_view, PokerRank> kWeakestFirst[]{
      {"2D 4H 7C 9S JD QH KC", PokerRank::HighCard},      {"AD AH 7C 9S JD 3H 2C", PokerRank::Pair},
      {"AD AH 7C 9S QD 3H 2C", PokerRank::Pair},          {"5D 5H 3C 3S 2D 2H 4C", PokerRank::TwoPairs},
      {"5D 5H 3C 3S 2D 2H KC", PokerRank::TwoPairs},      {"QD KH AC 2S 3D 3H 3C", PokerRank::Trips},
      {"AD 2H 3C 4S 5D KH KC", PokerRank::Straight},      {"AD 2H 3C 4S 5D 6H KC", PokerRank::Straight},
      {"AD KH QC JS 0D 2H 2C", PokerRank::Straight},      {"2D 3D 4D 5D 9D 6H 7C", PokerRank::Flush},
      {"2D 2H 2C AS AD KH KC", PokerRank::FullHouse},     {"2D 2H 2C 3S 3D 3H KC", PokerRank::FullHouse},
      {"2D 2H 2C 2S 3D 3H 3C", PokerRank::Quads},         {"AD 2D 3D 4D 5D 6H KD", PokerRank::StraightFlush},
      {"9S 0S JS QS X1 2H 3D", PokerRank::StraightFlush}, {"7D 7H 7C X1 X2 2H 9C", PokerRank::FiveOfAKind},
      {"AS KS X1 JS X2 AH AD", PokerRank::RoyalFlush},    {"AS KS QS JS 0S X1 X2", PokerRank::RoyalFlush},
  };
  std::pair previous{PokerRank::HighCard, 0};
  for (const auto& [cards, rank] : kWeakestFirst) {
    const PokerHand hand = BestPokerHand(CardCodes(cards));
    EXPECT_EQ(hand.rank, rank) << cards;
    const bool onlyJokersDiffer = hand.jokers > 0 && rank == previous.first;
    EXPECT_EQ(hand.strength > previous.second, !onlyJokersDiffer) << cards;
    previous = {rank, hand.strength};
  }
}

TEST(DominoJudge, ArrangesAndRanksHandsInOrder) {
  // The two digits of a domino are its halves, and a pair counts the last digit of its pips: 13
  // and 22 have 4 each and make 8.
  const std::pair<Cards, DominoRank> kWeakestFirst[]{
      {{1, 2, 13, 66}, DominoRank::Pairs},        // 7 and 2
      {{44, 0, 13, 22}, DominoRank::Pairs},       // 8 and 8
      {{45, 0, 1, 2}, DominoRank::Pairs},         // 9 and 3
      {{13, 23, 4, 14}, DominoRank::Pairs},       // 9 and 9
      {{22, 5, 12, 6}, DominoRank::Pairs},        // 9 and 9, with a double
      {{66, 56, 44, 26}, DominoRank::BigSeries},  // 39 pips
      {{0, 1, 13, 4}, DominoRank::SmallSeries},   // 9 pips
      {{0, 11, 22, 33}, DominoRank::TwinSeries}, {{6, 15, 24, 33}, DominoRank::SixDevil},
  };
  int previous = 0;
  for (const auto& [dominoes, rank] : kWeakestFirst) {
    const DominoHand hand = BestDominoHand(dominoes);
    EXPECT_EQ(hand.rank, rank) << testing::PrintToString(dominoes);
    // The exchange hands this strength on to the next round even when the check fails, and equal
    // strengths fail as well.
    EXPECT_GT(hand.strength, std::exchange(previous, hand.strength)) << testing::PrintToString(dominoes);
  }
  // The 4 and the 23 make 9, the 13 and the 66 make 16 and count as 6. The better pair stands
  // first.
  EXPECT_THAT(BestDominoHand({13, 4, 23, 66}).dominoes, ElementsAre(4, 23, 13, 66));
}

TEST(Bots, MoveOnAnEmptyPotAndWithoutChipsOrAStepOfRaise) {
  Random random(7);
  const Options broke{.toCall = 100, .ownMost = 0, .matchableMost = 100};
  const Options noStep{.ownMost = 1000, .matchableMost = 1000};
  for (int confidence = 0; confidence <= 100; confidence += 10) {
    const Move call = ChooseBotMove(broke, confidence, RiggedDeal::Bots::PlayNaturally, random);
    EXPECT_TRUE(call.action == Action::Call || call.action == Action::Fold) << confidence;
    const Move open = ChooseBotMove(noStep, confidence, RiggedDeal::Bots::PlayNaturally, random);
    // Below a confidence of 90 the action is compared with itself, so any move will do there; from
    // 90 on it has to be a raise.
    EXPECT_EQ(open.action, confidence >= 90 ? Action::Raise : open.action);
    EXPECT_TRUE(open.action != Action::Raise || (open.amount > 0 && open.amount <= 1000)) << open.amount;
  }
}

TEST(Betting, AShortAllInDoesNotReopenTheRaising) {
  std::vector<Chips> stacks{1000, 250, 1000};
  Betting betting(stacks, 100);
  // A bet below 100 is refused and changes nothing, so chair 0 can still bet 200 in the next line.
  EXPECT_FALSE(betting.Play(0, {Action::Bet, 99}));
  ASSERT_TRUE(betting.Play(0, {Action::Bet, 200}));
  ASSERT_TRUE(betting.Play(1, {Action::AllIn}));
  // The all-in of 250 adds only 50 to the 200, which is no full raise. The next raise must still
  // add 200 to the 250, hence 450.
  EXPECT_EQ(betting.OptionsOf(2).Least(), 450);
  ASSERT_TRUE(betting.Play(2, {Action::Call}));
  ASSERT_EQ(betting.NextToAct(2), 0);
  // Chair 0 has already acted, and only that short all-in came after it, so it may call the 50 but
  // not raise.
  EXPECT_FALSE(betting.OptionsOf(0).CanRaise());
}

TEST(MachinePrizes, CountTimesAreTheDisplays) {
  // The first element fixes the type of the list, so only it spells out std::pair. The time does
  // not simply grow with the amount: 12345 is counted faster than 2050.
  for (const auto& [amount, millis] :
       {std::pair{50, 0}, {150, 1500}, {2050, 11500}, {12345, 6450}, {100000, 28000}}) {
    EXPECT_EQ(MachinePrizes{.plain = amount}.CountTime().count(), millis) << amount;
  }
}

}  // namespace
}  // namespace quill::server
