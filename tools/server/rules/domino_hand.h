#pragma once

#include "server/basics.h"

namespace quill::server {

/// Weakest first, numbered as on the wire.
enum class DominoRank { Pairs = 1, BigSeries, SmallSeries, TwinSeries, SixDevil };

/// A QiuQiu hand in its best arrangement.
struct DominoHand {
  DominoRank rank = DominoRank::Pairs;
  int firstPair = 0;
  int secondPair = 0;
  /// The greater wins. Two hands from one set never tie: the best single domino decides.
  int strength = 0;
  /// The higher pair first.
  Cards dominoes;
};

/// The 28 pieces of a double-six set, the smaller half on top.
[[nodiscard]] Cards DominoSet();

/// Judges four dominoes, or three, of which the odd one counts as the second pair.
[[nodiscard]] DominoHand BestDominoHand(const Cards& dominoes);

}  // namespace quill::server
