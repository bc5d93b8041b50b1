/*
 * Works out what a finished machine game pays. PayMachineGame judges the cards with BestPokerHand,
 * turns the rank into a pay-table row and adds the side prizes. The caller owns the `murni` array,
 * which grows with the bets of each game, won or lost, so each game must be paid once and in
 * order. The noteworthy code comes last because it is derived from the finished prizes, and Label
 * reads it later.
 */
#include "server/rules/machine_prizes.h"

#include <algorithm>
#include <utility>

#include "server/rules/poker_hand.h"

namespace quill::server {
namespace {

constexpr int kFullHouseTimes = 10;
constexpr int kShadowTimes = 3;
constexpr MurniPrizes kFirstMurni{400, 1'000, 2'000, 5'000};
constexpr MurniPrizes kMurniGrowth{1, 2, 3, 5};
constexpr Chips kMurniMost = 999'999;

constexpr int kFullHouseCode = 16;
constexpr int kFirstJackpotCode = 17;
constexpr std::array<std::string_view, 25> kNoteworthyLabels{
    "mROYAL", "",      "mSTR",   "m4K",    "mROYALf", "",        "mSTRf",   "m4Kf", "ROYAL",
    "5K",     "STR",   "4K",     "ROYALf", "5Kf",     "STRf",    "4Kf",     "FUL",  "JP4K",
    "JP4Kf",  "JPSTR", "JPSTRf", "JP5K",   "JP5Kf",   "JPROYAL", "JPROYALf"};
constexpr std::array<std::string_view, 7> kPlainLabels{"-", "ACES", "2P", "3K", "STRAIGHT", "FLUSH", "FH"};

// The cast relies on PokerRank and MachineHand listing the hands in the same order.
MachineHand RowOf(const PokerHand& hand) {
  if (hand.rank == PokerRank::Pair && hand.leadingRank != kAce) return MachineHand::Nothing;
  return static_cast<MachineHand>(hand.rank);
}

/// 0 for four of a kind, up to 3 for a royal flush; negative below them.
int TopRow(MachineHand hand) { return static_cast<int>(hand) - static_cast<int>(MachineHand::Quads); }

// Jokers are settled before ranks are compared: RankOf(65) is 14, so a black joker would otherwise
// pair with an ace.
bool HasShadowPair(const Cards& cards) {
  const int first = cards.at(kFaceDownSlots[0]);
  const int second = cards.at(kFaceDownSlots[1]);
  if (IsJoker(first) || IsJoker(second)) return IsJoker(first) && IsJoker(second);
  return RankOf(first) == RankOf(second);
}

// Indexes kNoteworthyLabels. A straight flush jackpot on four bets gives 17 + 2 + 1 = 20,
// "JPSTRf"; four of a kind without a joker on four bets gives 3 + 4 = 7, "m4Kf".
std::optional<int> NoteworthyCode(const MachinePrizes& prizes, bool hasJoker, bool allBets) {
  if (prizes.jackpot > 0) return kFirstJackpotCode + 2 * TopRow(prizes.jackpotRow) + (allBets ? 1 : 0);
  if (TopRow(prizes.hand) >= 0) return 3 - TopRow(prizes.hand) + (allBets ? 4 : 0) + (hasJoker ? 8 : 0);
  if (prizes.fullHouse > 0) return kFullHouseCode;
  return std::nullopt;
}

/// The display counts units, then tens, then hundreds, each at a hundred steps a second.
Millis CountTimeOf(Chips amount) {
  constexpr Millis kStep{10};
  Millis time{};
  while (amount > 0) {
    Chips steps = amount % 1000;
    // 1,050 is counted wholly in units, 1,050 steps or 10.5 seconds, while 1,250 takes 250 units
    // and then 100 tens, 3.5 seconds.
    if (steps < 100) steps = amount < 1000 ? 0 : steps + 1000;
    time += steps * kStep;
    amount = (amount - steps) / 10;
  }
  return time;
}

}  // namespace

// The plain labels end at the full house, since NoteworthyCode gives a code to each higher hand.
std::string_view MachinePrizes::Label() const {
  return noteworthyCode ? kNoteworthyLabels.at(*noteworthyCode) : kPlainLabels.at(static_cast<int>(hand));
}

Millis MachinePrizes::CountTime() const {
  // The plain win is counted together with a jackpot.
  return CountTimeOf(jackpot + plain) + CountTimeOf(fullHouse) + CountTimeOf(murni) + CountTimeOf(shadow);
}

MurniPrizes FirstMurniPrizes() { return kFirstMurni; }

MachinePrizes PayMachineGame(const MachineGame& game, MurniPrizes& murni) {
  const PokerHand hand = BestPokerHand(game.cards);
  const Chips totalBet = game.bets * kCreditsPerBet;
  const bool allBets = game.bets == kMachineBets;
  const auto pay = [&](MachineHand row) { return totalBet * kPayTable.at(static_cast<int>(row)); };

  MachinePrizes prizes{.hand = RowOf(hand)};
  if (prizes.hand != MachineHand::Nothing) {
    prizes.keyCards = hand.keyCards;
    prizes.plain = pay(prizes.hand);
    prizes.jackpotRow = game.jackpotRow;
    // Paid on top of the plain win. A row of Nothing pays 0 times the bet, which means no jackpot.
    prizes.jackpot = pay(game.jackpotRow);
  }
  if (prizes.hand == MachineHand::FullHouse && hand.leadingRank == RankOf(game.fullHouseRank)) {
    prizes.fullHouse = totalBet * kFullHouseTimes;
  }
  if (HasShadowPair(game.cards)) prizes.shadow = totalBet * kShadowTimes;

  // Five of a kind cannot be had from one pack without a joker, so exactly one is allowed there
  // and none elsewhere.
  const int neededJokers = prizes.hand == MachineHand::FiveOfAKind ? 1 : 0;
  const int top = TopRow(prizes.hand);
  if (top >= 0 && allBets && hand.jokers == neededJokers) {
    prizes.murni = std::exchange(murni.at(top), kFirstMurni.at(top));
  }
  // Growth follows the payout, so a game never adds to the prize it wins: after four of a kind on
  // four bets the first prize stands at 400 + 4 = 404.
  for (std::size_t row = 0; row < murni.size(); ++row) {
    murni[row] = std::min(kMurniMost, murni[row] + kMurniGrowth[row] * game.bets);
  }
  prizes.noteworthyCode = NoteworthyCode(prizes, hand.jokers > 0, allBets);
  return prizes;
}

}  // namespace quill::server
