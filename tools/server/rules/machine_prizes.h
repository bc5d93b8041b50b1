#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "server/basics.h"

namespace quill::server {

/// The machine's pay-table rows, numbered as on the wire.
enum class MachineHand {
  Nothing,
  AcePair,
  TwoPairs,
  Trips,
  Straight,
  Flush,
  FullHouse,
  Quads,
  StraightFlush,
  FiveOfAKind,
  RoyalFlush,
};

constexpr int kMachineCards = 7;
constexpr int kMachineBets = 4;
constexpr int kCreditsPerBet = 10;
constexpr int kCreditsPerCoin = 500;
inline constexpr std::array kFaceDownSlots{1, 3};
/// Times the total bet, by `MachineHand`.
inline constexpr std::array kPayTable{0, 1, 1, 2, 3, 4, 5, 10, 25, 50, 100};

/// The growing prizes of the four top hands, from four of a kind up.
using MurniPrizes = std::array<Chips, 4>;

struct MachineGame {
  Cards cards;
  int bets = 0;
  /// 1 (ace) to 13.
  int fullHouseRank = 1;
  /// The top row on which the jackpot light stops if the hand wins.
  MachineHand jackpotRow = MachineHand::Nothing;
};

/// What a game pays, in credits.
struct MachinePrizes {
  MachineHand hand = MachineHand::Nothing;
  MachineHand jackpotRow = MachineHand::Nothing;
  Cards keyCards;
  Chips plain = 0;
  Chips fullHouse = 0;
  Chips jackpot = 0;
  Chips murni = 0;
  Chips shadow = 0;
  /// The machine list's code for a result worth remembering.
  std::optional<int> noteworthyCode;

  [[nodiscard]] Chips Total() const { return plain + fullHouse + jackpot + murni + shadow; }
  /// The result in a word, for the history page.
  [[nodiscard]] std::string_view Label() const;
  /// How long the client takes to count all this into the credit.
  [[nodiscard]] Millis CountTime() const;
};

[[nodiscard]] MurniPrizes FirstMurniPrizes();

/// Judges a finished game. `murni` grows by it, and a prize that is won starts afresh.
[[nodiscard]] MachinePrizes PayMachineGame(const MachineGame& game, MurniPrizes& murni);

}  // namespace quill::server
