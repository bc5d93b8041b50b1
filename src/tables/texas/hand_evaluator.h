#pragma once

#include <span>
#include <string>

#include "net/protocol/texaspoker_proto.h"

namespace quill {

/// Names the best hand among the player's cards and the board. Only for display: the server judges.
struct UIGame4CardTypeJudgeLogic {
  /// From high card to royal flush. Codes that are no card do not count.
  static TexaspokerProto::enTPCardType GetCardType(std::span<const int> holeCards,
                                                   std::span<const int> publicCards);
  /// Empty for a high card.
  static std::string GetCardTypeStr(std::span<const int> holeCards, std::span<const int> publicCards);
  /// The name of a hand type from the server; empty when it is none.
  static std::string GetCardTypeName(int cardType);
};

}  // namespace quill
