/*
 * Finds the type of the best poker hand in any number of cards and looks up its name. GetCardType
 * counts hole and board cards together in one Tally, then tests the hand types from the strongest
 * down and returns the first that fits.
 */
#include "tables/texas/hand_evaluator.h"

#include "core/text/loc_manager.h"
#include "tables/common/card_config.h"

namespace quill {

using namespace TexaspokerProto;

namespace {

constexpr int kHandSize = 5;
constexpr int kAce = 1;
constexpr int kHighAce = 14;

/// Bit r stands for rank r; an ace is both the lowest rank and the highest.
using Ranks = unsigned;
// Bits 10 to 14, the ace counting as 14.
constexpr Ranks kTenToAce = 0b11111u << 10;

// A bit survives only if the four ranks above it are there too. Ace to five sets bits 1 to 5 and
// leaves bit 1; ten to ace leaves bit 10. Queen, king, ace, two, three leaves nothing, as the bits
// do not wrap round.
bool IsStraight(Ranks ranks) { return (ranks & ranks >> 1 & ranks >> 2 & ranks >> 3 & ranks >> 4) != 0; }

struct Tally {
  std::array<Ranks, 4> ranksOfSuit{};
  std::array<int, 4> cardsOfSuit{};
  std::array<int, kHighAce> cardsOfRank{};
  Ranks ranks = 0;

  void Add(std::span<const int> cards) {
    for (const int code : cards) {
      // Skipped before rank and suit are used as array indexes.
      if (!UIGame4Config::IsCard(code)) continue;
      const int rank = UIGame4Config::Rank(code);
      const int suit = UIGame4Config::Suit(code);
      // An ace sets bits 1 and 14 but is counted as one card below.
      const Ranks bits = 1u << rank | (rank == kAce ? 1u << kHighAce : 0);
      ranksOfSuit[suit] |= bits;
      ranks |= bits;
      ++cardsOfSuit[suit];
      ++cardsOfRank[rank];
    }
  }
};

bool IsRoyalFlush(const Tally& tally) {
  return std::ranges::any_of(tally.ranksOfSuit, [](Ranks ranks) { return (ranks & kTenToAce) == kTenToAce; });
}

// Tested suit by suit, so a flush and a straight made of different cards do not pass for a
// straight flush.
bool IsStraightFlush(const Tally& tally) { return std::ranges::any_of(tally.ranksOfSuit, IsStraight); }

// Counts cards, not rank bits: four suited cards with an ace among them have five bits set.
bool IsFlush(const Tally& tally) { return std::ranges::max(tally.cardsOfSuit) >= kHandSize; }

/// The best hand that equal ranks make.
enTPCardType GetPairCardTypeCount(const Tally& tally) {
  int pairs = 0;
  int triples = 0;
  for (const int count : tally.cardsOfRank) {
    if (count >= 4) return CT_4T_SINGLE;
    triples += count == 3;
    pairs += count == 2;
  }
  // A second triple can serve as the pair, so K K K 9 9 9 2 is a full house with triples at 2 and
  // pairs at 0.
  if (triples > 0) return triples + pairs > 1 ? CT_3T_1DOUBLE : CT_3T;
  return pairs > 1 ? CT_2DOUBLE : pairs == 1 ? CT_1DOUBLE : CT_SINGLE;
}

}  // namespace

enTPCardType UIGame4CardTypeJudgeLogic::GetCardType(std::span<const int> holeCards,
                                                    std::span<const int> publicCards) {
  Tally tally;
  tally.Add(holeCards);
  tally.Add(publicCards);
  if (IsRoyalFlush(tally)) return CT_5STRAIGHT_FLUSH_RROYAL;
  if (IsStraightFlush(tally)) return CT_5STRAIGHT_FLUSH;
  const enTPCardType ofEqualRanks = GetPairCardTypeCount(tally);
  // Relies on the enum rising with the strength of the hand: four of a kind and a full house
  // return here, while three of a kind and less must still give way to a flush or a straight.
  if (ofEqualRanks > CT_5FLUSH) return ofEqualRanks;
  if (IsFlush(tally)) return CT_5FLUSH;
  return IsStraight(tally.ranks) ? CT_5STRAIGHT : ofEqualRanks;
}

std::string UIGame4CardTypeJudgeLogic::GetCardTypeStr(std::span<const int> holeCards,
                                                      std::span<const int> publicCards) {
  const enTPCardType type = GetCardType(holeCards, publicCards);
  return type == CT_SINGLE ? std::string() : GetCardTypeName(type);
}

std::string UIGame4CardTypeJudgeLogic::GetCardTypeName(int cardType) {
  // The _WIN variants share the names of the plain types, so they are mapped before the range
  // check and the offset below.
  if (cardType == CT_1DOUBLE_WIN) cardType = CT_1DOUBLE;
  if (cardType == CT_2DOUBLE_WIN) cardType = CT_2DOUBLE;
  if (cardType < CT_SINGLE || cardType > CT_5STRAIGHT_FLUSH_RROYAL) return {};
  const int highCard = static_cast<int>(enLanguage::KEY_GAME4_CARDTYPE_HIGHCARD);
  // The text keys must follow one another in the order of the hand types, beginning with the high
  // card at offset 0.
  return LocManager::GetInstance().GetText(static_cast<enLanguage>(highCard + cardType - CT_SINGLE));
}

}  // namespace quill
