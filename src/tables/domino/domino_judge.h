#pragma once

// What the client works out about dominoes, for labels only: the server judges every hand.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/text/text_ids.h"

namespace quill::Game5 {

inline constexpr int kFirstDominoes = 3;
inline constexpr int kAllDominoes = 4;
inline constexpr int kNoDomino = -1;

// A domino's code is top * 10 + bottom.
constexpr int TopOf(int code) { return code / 10 % 10; }
constexpr int BottomOf(int code) { return code % 10; }
constexpr int PipsOf(int code) { return TopOf(code) + BottomOf(code); }

/// The points of the first two dominoes, and of the rest; both 0 for fewer than two.
std::array<int, 2> PairPoints(const std::vector<int>& codes);
/// Such as "9/4".
std::string PairPointsText(const std::vector<int>& codes);

/// Names the special hands. Each is known by the key of its name.
struct UIGame5CardTypeJudgeLogic {
  /// None for an ordinary hand, and for any but four dominoes.
  static std::optional<enLanguage_Domino> GetCardType(const std::vector<int>& holeCards);
  /// Its name, or nothing.
  static std::string GetCardTypeStr(const std::vector<int>& holeCards);
  /// The special hand that the server means by an `enTPCardType`.
  static std::optional<enLanguage_Domino> FromServer(int cardType);
};

}  // namespace quill::Game5
