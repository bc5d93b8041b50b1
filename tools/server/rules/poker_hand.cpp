/*
 * Finds the best five-card poker hand among a player's cards, with jokers wild. BestPokerHand
 * tries each choice of five; Judge sorts a choice, and StraightTop and Classify then read it by
 * position, so they depend on that sorting. The result is packed into one integer, which makes
 * comparing hands a comparison of numbers. A card is suit * 16 + rank with the ace stored as 1,
 * and jokers lie above all suits.
 */
#include "server/rules/poker_hand.h"

#include <algorithm>
#include <array>
#include <bit>

namespace quill::server {
namespace {

constexpr int kHandSize = 5;
constexpr int kWheelTop = 5;

/// Five cards with the natural ones first, by the size of their group and then by rank.
struct Five {
  std::array<int, kHandSize> cards{};
  std::array<int, kAce + 1> countOfRank{};
  int naturals = 0;
  PokerRank rank = PokerRank::HighCard;
  int leadingRank = 0;
  // Below any judged hand, so the first choice replaces an empty Five.
  int strength = -1;

  [[nodiscard]] int Jokers() const { return kHandSize - naturals; }
  [[nodiscard]] int GroupSize(int card) const { return IsJoker(card) ? 0 : countOfRank[RankOf(card)]; }
};

/// The top of the best straight that the jokers can complete, or 0.
int StraightTop(const Five& five) {
  // Past this check all natural ranks differ, so the sorted cards run from high to low.
  if (five.GroupSize(five.cards[0]) > 1) return 0;
  const int high = RankOf(five.cards[0]);
  const int low = RankOf(five.cards[five.naturals - 1]);
  // 9, 8 and 6 with two jokers give 6 + 4 = 10 as the top; queen, king and ace would give 16,
  // which is cut to the ace's 14.
  if (high - low < kHandSize) return std::min(kAce, low + kHandSize - 1);
  return high == kAce && RankOf(five.cards[1]) <= kWheelTop ? kWheelTop : 0;
}

// Tests run from the strongest rank down, and the first match wins. Jokers all join the largest
// group, so two natural pairs and a joker make 2 + 1 = 3 with a second pair, a full house.
PokerRank Classify(const Five& five, int straightTop) {
  const int largest = five.GroupSize(five.cards[0]);
  const int group = largest + five.Jokers();
  const bool secondPair = largest < kHandSize && five.GroupSize(five.cards[largest]) > 1;
  const bool flush = std::all_of(five.cards.begin(), five.cards.begin() + five.naturals,
                                 [&](int card) { return SuitOf(card) == SuitOf(five.cards[0]); });
  if (flush && straightTop == kAce) return PokerRank::RoyalFlush;
  if (group == 5) return PokerRank::FiveOfAKind;
  if (flush && straightTop > 0) return PokerRank::StraightFlush;
  if (group == 4) return PokerRank::Quads;
  if (group == 3 && secondPair) return PokerRank::FullHouse;
  if (flush) return PokerRank::Flush;
  if (straightTop > 0) return PokerRank::Straight;
  if (group == 3) return PokerRank::Trips;
  if (group == 2) return secondPair ? PokerRank::TwoPairs : PokerRank::Pair;
  return PokerRank::HighCard;
}

/// Judges the five of `cards` whose bits are set in `choice`.
Five Judge(std::span<const int> cards, unsigned choice) {
  Five five;
  for (int& card : five.cards) {
    card = cards[std::countr_zero(choice)];
    choice &= choice - 1;
    if (IsJoker(card)) continue;
    ++five.countOfRank[RankOf(card)];
    ++five.naturals;
  }
  // Ranks stay below 16, so group size decides first: a pair of twos weighs 34 and a lone king 29.
  // Jokers weigh 14 or 2, less than any natural card, and end up last.
  const auto weight = [&](int card) { return five.GroupSize(card) * 16 + RankOf(card); };
  std::sort(five.cards.begin(), five.cards.end(), [&](int a, int b) { return weight(a) > weight(b); });

  const int straightTop = StraightTop(five);
  five.rank = Classify(five, straightTop);
  five.leadingRank = straightTop > 0 ? straightTop : RankOf(five.cards[0]);
  // Rank counts first, then the natural cards (at most 5, so they fit below 8), then one base-16
  // digit per card. A straight repeats its top in each digit, so that the ace in A-2-3-4-5 does
  // not count as 14.
  five.strength = static_cast<int>(five.rank) * 8 + five.naturals;
  for (int card : five.cards) {
    five.strength = five.strength * 16 + (straightTop > 0 ? straightTop : RankOf(card));
  }
  // The ace is low here and goes to the end, but only after the steps that expect it in front.
  if (straightTop == kWheelTop && RankOf(five.cards[0]) == kAce) {
    std::rotate(five.cards.begin(), five.cards.begin() + 1, five.cards.end());
  }
  return five;
}

bool IsKeyCard(const Five& five, int card) {
  switch (five.rank) {
    case PokerRank::HighCard:
    case PokerRank::Pair:
    case PokerRank::Trips:
    case PokerRank::Quads: return IsJoker(card) || RankOf(card) == five.leadingRank;
    // Two pairs never contain a joker, which would have made a full house of them.
    case PokerRank::TwoPairs: return five.GroupSize(card) > 1;
    default: return true;
  }
}

}  // namespace

Cards PokerDeck() {
  Cards deck;
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank = 1; rank <= 13; ++rank) deck.push_back(suit * 16 + rank);
  }
  return deck;
}

// Seven cards give 128 bit patterns, of which 21 have five bits. On equal strength the earlier
// choice stays.
PokerHand BestPokerHand(std::span<const int> cards) {
  Five best;
  for (unsigned choice = 0; choice < 1u << cards.size(); ++choice) {
    if (std::popcount(choice) != kHandSize) continue;
    const Five five = Judge(cards, choice);
    if (five.strength > best.strength) best = five;
  }
  PokerHand hand{
      best.rank, best.strength, best.leadingRank, best.Jokers(), {best.cards.begin(), best.cards.end()}};
  for (int card : best.cards) {
    if (IsKeyCard(best, card)) hand.keyCards.push_back(card);
  }
  return hand;
}

std::string CardText(int card) {
  if (IsJoker(card)) return "JOKER";
  // Card 61 is 3 * 16 + 13, so it reads "KS".
  return {"A234567890JQK"[card % 16 - 1], "DHCS"[SuitOf(card)]};
}

}  // namespace quill::server
