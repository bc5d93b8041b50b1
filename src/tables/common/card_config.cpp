/*
 * Turns a card code into sprite paths and short texts by indexing small tables with its suit and
 * rank. IsCard is tested before a table is indexed, since the arrays check no bounds. The sprite
 * getters for both sizes share Face, and GetPokerText builds on GetPokerString.
 */
#include "tables/common/card_config.h"

#include <fmt/format.h>

namespace quill {
namespace {

using BySuit = std::array<std::string_view, 4>;
// Indexed by Suit(), as kSigns is, so the order of both must stay that of suits 0 to 3.
constexpr BySuit kSuffixes{"square", "red", "blossom", "black"};
constexpr BySuit kSigns{"flush3", "flush", "flush4", "flush2"};
constexpr std::array<std::string_view, 13> kRanks{"A", "2", "3",  "4", "5", "6", "7",
                                                  "8", "9", "10", "J", "Q", "K"};

// Code 26 is suit 1 and rank 10, so the folder "Poker" gives "Poker/10_red".
Sprite Face(std::string_view folder, int code) {
  if (!UIGame4Config::IsCard(code)) return {};
  return Sprite::Load(
      fmt::format("{}/{}_{}", folder, UIGame4Config::Rank(code), kSuffixes[UIGame4Config::Suit(code)]));
}

}  // namespace

Sprite UIGame4Config::GetPokerSprite(int iServerPokerID) { return Face("Poker", iServerPokerID); }

Sprite UIGame4Config::GetPokerBigTexture(int iServerPokerID) { return Face("PokerBig", iServerPokerID); }

Sprite UIGame4Config::GetPokerColor(int iServerPokerID) {
  if (!IsCard(iServerPokerID)) return {};
  return Sprite::Load(fmt::format("Color/tips_sign_{}", kSigns[Suit(iServerPokerID)]));
}

std::string UIGame4Config::GetPokerString(int iServerPokerID) {
  // Ranks start at 1 and the table at 0.
  return IsCard(iServerPokerID) ? std::string(kRanks[Rank(iServerPokerID) - 1]) : std::string();
}

std::string UIGame4Config::GetPokerText(int iServerPokerID) {
  if (!IsCard(iServerPokerID)) return {};
  return fmt::format("{}{}", CARD_TYPE_SHOW[Suit(iServerPokerID)], GetPokerString(iServerPokerID));
}

}  // namespace quill
