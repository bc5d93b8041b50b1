#pragma once

#include <span>
#include <string>

#include "server/basics.h"

namespace quill::server {

constexpr int kBlackJoker = 65;
constexpr int kRedJoker = 66;
constexpr int kAce = 14;

enum class PokerRank {
  HighCard,
  Pair,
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

/// The best five cards out of a player's.
struct PokerHand {
  PokerRank rank = PokerRank::HighCard;
  /// The greater wins and equals tie. Within a rank, fewer jokers count for more.
  int strength = 0;
  /// The rank (2 to 14) of the largest group, or the top of a straight.
  int leadingRank = 0;
  int jokers = 0;
  /// Most significant first.
  Cards cards;
  /// Those that make the hand, without the kickers.
  Cards keyCards;
};

[[nodiscard]] constexpr bool IsJoker(int card) { return card >= kBlackJoker; }
[[nodiscard]] constexpr int SuitOf(int card) { return card / 16; }
/// 2 to 14, the ace being highest.
[[nodiscard]] constexpr int RankOf(int card) { return card % 16 == 1 ? kAce : card % 16; }

/// The 52 cards, without jokers.
[[nodiscard]] Cards PokerDeck();

/// Judges five to seven cards. Jokers are wild.
[[nodiscard]] PokerHand BestPokerHand(std::span<const int> cards);

/// The form used in account records: "AS", "0H" for the ten of hearts, "JOKER".
[[nodiscard]] std::string CardText(int card);

}  // namespace quill::server
