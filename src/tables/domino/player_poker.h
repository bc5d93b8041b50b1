#pragma once

#include <vector>

#include "tables/common/seat_view.h"
#include "tables/domino/fourth_peek.h"
#include "tables/domino/fourth_throw.h"
#include "tables/domino/player_chip.h"
#include "tables/domino/seat_widgets.h"

namespace quill::Game5 {

/// The view of a taken domino seat: its hand, the fourth domino's peek and throw, bet marker and win.
class UIGame5PlayerPoker : public SeatView {
 public:
  /// Arranges the parts round the head as the markers below `place` say.
  void InitChipsPostion(const Node& place);
  void InitStatus() override;
  void SetHistoryItem(const TexaspokerProto::hisMemberInfo& memberInfo, bool isZhuang, bool isSetWin);

  /// Takes the player's dominoes; with `isShow` they lie face up and in order at once. `isReset` is for a
  /// table that is being rebuilt.
  void SetHandCard(const std::vector<int>& handCardArray, bool isShow, bool isReset);
  /// Turns the first dominoes up. In the own view the fourth is peeked at first.
  void ShowHandCard(int cardCount);
  /// A fourth domino that was thrown while the table was not looking. A throw in flight lays it itself.
  void SetLastCard(int lastCard) {
    if (!mThrow->IsActive()) mHand->LayFourth(lastCard);
  }
  void DoFourthCardFly(int fourCard);
  /// Ends a peek or a throw, and leaves the hand as their end would.
  void StopSHowCard();

  /// The round's bet goes to the pot.
  void PlayUserHeadAnimation();
  void ClearChips();
  /// The table that the bet marker and the timer play to.
  void SetDominoTable(const Ref<UIGame5Root>& table);

  void FoldHandCard() override;
  void UserHeadShow(int betState, std::int64_t iChip, bool isImmediately) override;
  void ResultShowHandCard(const std::vector<int>& handCardArray) override;
  void AllGray() override { mHand->AllGray(); }
  void ProcessResultPokerInfo(const CmpPlayer& cmpPlayer, const std::vector<int>& showKeyCard) override {
    mHand->MarkWinning(cmpPlayer.cardList, showKeyCard);
  }
  void ResultShowWinAnimation(const PotCmpRes& potCmpRes) override;
  void InitPlayerWin() override { mPlayerResult->InitPlayerWin(); }
  void PlayGetChipAnimation(std::int64_t iAddChips, std::int64_t iTotalChips,
                            std::int64_t feeJetton) override;
  std::vector<Ref<Node>> ResultParts() const override;

  /// Whether these are the four dominoes in front of the seat, in any order.
  bool HoldsAll(const std::vector<int>& codes) const { return mHand->HoldsAll(codes); }

  void Bind(Binder& binder) override;

 private:
  void OnBound() override;
  void ShowChips(std::int64_t iChips, bool isPlayAni) override;
  void ShowAllIn() override;
  bool HoldsFour() const { return mHand->Codes().size() == kAllDominoes; }
  void OnFourthLaid();
  void ShowHandType(float delay);

  Ref<SeatHand> mHand;
  Ref<FourthPeek> mPeek;  ///< in the own view only
  Ref<FourthThrow> mThrow;
  Ref<UIGame5PlayerResult> mPlayerResult;
  Ref<UIGame5PlayerChip> mPlayerChip;
  CountingText mStack;
};

}  // namespace quill::Game5
