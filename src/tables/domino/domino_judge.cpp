/*
 * Works out points and special hands from domino codes. PairPoints adds up the pips of each pair,
 * GetCardType tests a full hand for the special names, and FromServer turns the server's hand
 * types into the same text keys, so both lead to the same labels.
 */
#include "tables/domino/domino_judge.h"

#include <algorithm>

#include "core/text/loc_manager.h"
#include "net/protocol/domino_proto.h"
#include "platform/log.h"

namespace quill::Game5 {

using enum enLanguage_Domino;

namespace {

constexpr int kDevilPips = 6;
constexpr int kLeastBigPips = 39;
constexpr int kMostSmallPips = 9;

}  // namespace

std::array<int, 2> PairPoints(const std::vector<int>& codes) {
  std::array<int, 2> points{};
  if (codes.size() < 2) return points;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    int& point = points[i < 2 ? 0 : 1];
    // Only the last digit of a sum counts. Codes 64, 31 and 20 give 10 + 4 = 14, so 4, for the
    // first pair and 2 for the lone third domino.
    point = (point + PipsOf(codes[i])) % 10;
  }
  return points;
}

std::string PairPointsText(const std::vector<int>& codes) {
  const std::array<int, 2> points = PairPoints(codes);
  return fmt::format("{}/{}", points[0], points[1]);
}

std::optional<enLanguage_Domino> UIGame5CardTypeJudgeLogic::GetCardType(const std::vector<int>& holeCards) {
  if (holeCards.size() != kAllDominoes) return std::nullopt;
  // Every domino must have six pips by itself, such as 60, 51, 42 and 33.
  if (std::ranges::all_of(holeCards, [](int code) { return PipsOf(code) == kDevilPips; }))
    return KEY_GAME5_WIN_TYPE_SIX_GOD;
  // Four different doubles up to double six hold 12 to 36 pips, so such a hand could be neither
  // big nor small.
  if (std::ranges::all_of(holeCards, [](int code) { return TopOf(code) == BottomOf(code); }))
    return KEY_GAME5_WIN_TYPE_TWIN_SERIES;
  int pips = 0;
  for (const int code : holeCards) pips += PipsOf(code);
  if (pips >= kLeastBigPips) return KEY_GAME5_WIN_TYPE_BIG_SERIES;
  if (pips <= kMostSmallPips) return KEY_GAME5_WIN_TYPE_SMALL_SERIES;
  return std::nullopt;
}

std::string UIGame5CardTypeJudgeLogic::GetCardTypeStr(const std::vector<int>& holeCards) {
  // A wrong count is logged but not fatal: GetCardType returns none for it, and the text is empty.
  if (holeCards.size() != kAllDominoes)
    LogError("CardTypeJudgeLogic : Error cards count: {}", holeCards.size());
  const std::optional<enLanguage_Domino> type = GetCardType(holeCards);
  return type ? LocManager::GetInstance().GetText(*type) : std::string();
}

std::optional<enLanguage_Domino> UIGame5CardTypeJudgeLogic::FromServer(int cardType) {
  switch (cardType) {
    case DominoProto::CT_BIG_CARDS: return KEY_GAME5_WIN_TYPE_BIG_SERIES;
    case DominoProto::CT_SMALL_CARDS: return KEY_GAME5_WIN_TYPE_SMALL_SERIES;
    case DominoProto::CT_TWIN_CARDS: return KEY_GAME5_WIN_TYPE_TWIN_SERIES;
    case DominoProto::CT_SIX_DEVIL: return KEY_GAME5_WIN_TYPE_SIX_GOD;
    // Any other type has no special name.
    default: return std::nullopt;
  }
}

}  // namespace quill::Game5
