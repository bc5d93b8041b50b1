#pragma once

#include <string>
#include <string_view>

#include "core/card_text.h"
#include "engine/sprite.h"

namespace quill {

/// The pictures and texts of a hold'em card, whose code is 16 * suit + rank. An invalid code gives empty
/// ones.
struct UIGame4Config {
  /// From 0, diamonds, to 3, spades.
  static constexpr int Suit(int code) { return code / 16; }
  /// From 1, the ace, to 13.
  static constexpr int Rank(int code) { return code % 16; }
  static constexpr bool IsCard(int code) { return Rank(code) >= 1 && Rank(code) <= 13 && Suit(code) < 4; }

  static Sprite GetPokerSprite(int iServerPokerID);
  static Sprite GetPokerBigTexture(int iServerPokerID);
  static Sprite GetPokerBack() { return Sprite::Load("Poker/card_back"); }
  /// The sign of its suit.
  static Sprite GetPokerColor(int iServerPokerID);
  /// "A", "2" to "10", "J", "Q" or "K".
  static std::string GetPokerString(int iServerPokerID);
  /// "♥10"
  static std::string GetPokerText(int iServerPokerID);
};

}  // namespace quill
