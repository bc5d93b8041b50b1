/*
 * Shows the community cards and turns them over. Deal and Restore both store the codes and set the
 * faces through SetCards; Deal then animates the newest street, while Restore jumps to the end of
 * the turn. Each card has one sequence handle for its delayed flip, which must be stopped before
 * the card is shown in another way.
 */
#include "tables/texas/board.h"

#include <fmt/ranges.h>

#include "core/sound.h"
#include "engine/ui.h"
#include "tables/texas/card_faces.h"

namespace quill {
namespace {

constexpr float kFlopCardTime = 1;
constexpr float kDealerTimeScale = 1.61f;
// Progress 1 is the end of the clip, so starting beyond it puts a card up already turned.
constexpr float kPastTheFlip = 1.11f;

}  // namespace

QUILL_SCRIPT(Board)

void Board::Bind(Binder& binder) { QUILL_BIND(binder, mTablePokerArray, mTablePokerObjArray, mDealer); }

void Board::Deal(const std::vector<int>& cards) {
  SetCards(cards);
  const std::size_t count = mPublicPokerList.size();
  // With four cards, the first three are shown at once and the card at index 3 is flipped. Exactly
  // three flip after 0, 1 and 2 seconds. With fewer, the faces are set but nothing is turned.
  if (count > kFlop) {
    ShowAtOnce(count - 1);
    Flip(count - 1, SoundConfig::TEXAS_turnriver_flip);
  } else if (count == kFlop) {
    for (std::size_t i = 0; i < kFlop; ++i) PlayPublicAnimation(i, static_cast<float>(i) * kFlopCardTime);
  }
}

void Board::Restore(const std::vector<int>& cards) {
  // Without this, cards from a longer board would stay visible past the new count.
  Clear();
  SetCards(cards);
  ShowAtOnce(mPublicPokerList.size());
}

void Board::Clear() {
  mPublicPokerList.clear();
  for (std::size_t i = 0; i < kSize; ++i) {
    // A flop card still waiting for its turn would otherwise appear on the cleared board.
    mOpenOpenCardCoroutine[i].Stop();
    ResetCard(*mTablePokerArray[i]);
    mTablePokerObjArray[i]->SetActive(false);
  }
}

void Board::MarkWinners(const PotCmpRes& pot) {
  for (std::size_t i = 0; i < mPublicPokerList.size(); ++i) {
    // Greyed once, before the winners are gone through: LightCard only adds light, so a card that
    // any one of several winners uses ends up lit.
    GreyCard(*mTablePokerArray[i]);
    for (const CmpPlayer& winner : pot.CmpPlayerList) {
      LightCard(*mTablePokerArray[i], mPublicPokerList[i], winner.cardList, pot.ShowKeyCard);
    }
  }
}

void Board::SetCards(const std::vector<int>& cards) {
  if (cards.size() > kSize) LogError("More cards than a board holds: {}|", fmt::join(cards, "|"));
  mPublicPokerList = cards;
  // Surplus cards are dropped here, and the loop below runs over the shortened list, so it stays
  // within both the images and `cards`.
  mPublicPokerList.resize(std::min(cards.size(), kSize));
  for (std::size_t i = 0; i < mPublicPokerList.size(); ++i) ShowFace(*mTablePokerArray[i], cards[i]);
}

void Board::PlayPublicAnimation(std::size_t index, float fDelay) {
  mOpenOpenCardCoroutine[index].Stop();
  mOpenOpenCardCoroutine[index] = StartSequence(WaitAndPlay(index, fDelay));
}

/// A later street or a rebuild stops it.
Sequence Board::WaitAndPlay(std::size_t index, float fDelay) {
  co_await Seconds{fDelay};
  Flip(index, SoundConfig::TEXAS_flop_flip);
}

void Board::Flip(std::size_t index, std::string_view sound) {
  PlaySound(sound);
  mDealer->Gesture(DealerFigure::kDeal, kDealerTimeScale);
  PlayFlip(index, 0);
}

void Board::ShowAtOnce(std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    mOpenOpenCardCoroutine[i].Stop();
    PlayFlip(i, kPastTheFlip);
  }
}

void Board::PlayFlip(std::size_t index, float normalizedTime) {
  mTablePokerObjArray[index]->SetActive(true);
  mTablePokerObjArray[index]->Play("fanpai", normalizedTime);
}

}  // namespace quill
