#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "tables/common/seat_view.h"
#include "tables/texas/player_chip.h"
#include "tables/texas/seat_widgets.h"

namespace quill {

/// The view of a taken hold'em seat: its two cards, last action, bet marker and win.
class UIGame4PlayerPoker : public SeatView {
 public:
  void InitStatus() override;
  /// Gives the player's own cards their faces, and with `isShow` turns them up.
  void SetHandCard(const std::vector<int>& handCardArray, bool isShow);
  void ShowHandCard();
  /// The round's bet goes to the pot.
  void PlayUserHeadAnimation();
  void SetHistoryItem(const TexaspokerProto::hisMemberInfo& memberInfo, bool isZhuang);

  void FoldHandCard() override;
  void UserHeadShow(int betState, std::int64_t iChip, bool isImmediately) override;
  void ResultShowHandCard(const std::vector<int>& handCardArray) override;
  void AllGray() override;
  void ProcessResultPokerInfo(const CmpPlayer& cmpPlayer, const std::vector<int>& showKeyCard) override;
  void ResultShowWinAnimation(const PotCmpRes& potCmpRes) override;
  void InitPlayerWin() override { mPlayerResult->InitPlayerWin(); }
  void PlayGetChipAnimation(std::int64_t iAddChips, std::int64_t iTotalChips,
                            std::int64_t feeJetton) override;
  std::vector<Ref<Node>> ResultParts() const override;

  void Bind(Binder& binder) override;

 private:
  void ShowAllIn() override;
  void TurnUp(const std::vector<int>& cards, float normalizedTime);

  // Only the own seat has open cards, which are its seat cards too, and masks, which the dealer throws.
  std::vector<Ref<Image>> mOpenPokerArray;
  std::vector<Ref<Image>> mUnOpenPokerArray;
  std::vector<Ref<Image>> mOpenPokerMaskArray;
  Ref<Animator> mAnimator;
  Ref<UIGame4PlayerResult> mPlayerResult;
  Ref<UIGame4PlayerChip> mPlayerChip;
  Ref<UIGame4GetChipsAnimation> mGetChipsAnimation;
};

}  // namespace quill
