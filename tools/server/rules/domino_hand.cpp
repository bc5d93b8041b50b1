/*
 * Builds the domino deck and rates a hand as a single number that can be compared. `Classify`
 * looks for special hands of four; `BestDominoHand` then tries every order for the best first pair
 * and packs rank, points and seniority into `strength`.
 */
#include "server/rules/domino_hand.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace quill::server {
namespace {

constexpr int kBigSeriesLeast = 39;
constexpr int kSmallSeriesMost = 9;

int Pips(int domino) { return domino / 10 + domino % 10; }
bool IsDouble(int domino) { return domino / 10 == domino % 10; }

int TotalPips(std::span<const int> dominoes) {
  return std::transform_reduce(dominoes.begin(), dominoes.end(), 0, std::plus{}, Pips);
}

/// Below 1000: doubles first, then the pips, then the larger half.
int Seniority(int domino) {
  // 06 gives 66 and 15 gives 65, so the larger half decides between equal pips. The highest value
  // is 626, for 66.
  return (IsDouble(domino) ? 500 : 0) + Pips(domino) * 10 + std::max(domino / 10, domino % 10);
}

DominoRank Classify(const Cards& dominoes) {
  if (dominoes.size() < 4) return DominoRank::Pairs;
  if (std::ranges::all_of(dominoes, [](int domino) { return Pips(domino) == 6; }))
    return DominoRank::SixDevil;
  if (std::ranges::all_of(dominoes, IsDouble)) return DominoRank::TwinSeries;
  if (TotalPips(dominoes) <= kSmallSeriesMost) return DominoRank::SmallSeries;
  if (TotalPips(dominoes) >= kBigSeriesLeast) return DominoRank::BigSeries;
  return DominoRank::Pairs;
}

}  // namespace

Cards DominoSet() {
  Cards set;
  for (int top = 0; top <= 6; ++top) {
    for (int bottom = top; bottom <= 6; ++bottom) set.push_back(top * 10 + bottom);
  }
  return set;
}

DominoHand BestDominoHand(const Cards& dominoes) {
  // Starting from -1 lets a first pair worth 0 be accepted too. The hand needs at least two
  // dominoes.
  DominoHand best{.rank = Classify(dominoes), .firstPair = -1};
  Cards order = dominoes;
  // `next_permutation` reaches every order only when it starts from the sorted one.
  std::ranges::sort(order);
  do {
    // The first pair fixes the second, so it alone needs comparing.
    const int firstPair = TotalPips(std::span(order).first(2)) % 10;
    if (firstPair <= best.firstPair) continue;
    best.firstPair = firstPair;
    best.secondPair = TotalPips(std::span(order).subspan(2)) % 10;
    best.dominoes = order;
  } while (std::ranges::next_permutation(order).found);

  const int points = best.rank == DominoRank::Pairs ? best.firstPair * 10 + best.secondPair : 0;
  const int senior = Seniority(std::ranges::max(dominoes, {}, Seniority));
  // Each part stays below the factor of the next, so a lower part only breaks ties. Pairs of 9 and
  // 4 with 56 as the senior domino add 94116 to the rank's share.
  best.strength = (static_cast<int>(best.rank) * 100 + points) * 1000 + senior;
  return best;
}

}  // namespace quill::server
