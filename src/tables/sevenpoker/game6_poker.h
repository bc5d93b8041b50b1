#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "engine/graphic.h"
#include "tables/sevenpoker/game6_config.h"

namespace quill {

/// Lays, covers, turns and highlights the machine's seven cards. The 2nd and the 4th lie face down until the
/// end of a hand. Cards beyond the seventh are ignored.
class UIGame6Poker : public Component {
 public:
  using Cards = std::vector<int>;

  /// Stops the cards' animations and lays `pokers`.
  void Init(const Cards& pokers, bool isShowAni);
  /// Lays a hand as it stands after its deal.
  void GetPokerFromServer(const Cards& pokers, bool isPlayAni);
  /// Shows just these slots, with these faces; their covers stay as they are.
  void SetHandCard(const Cards& pokers);
  /// The logo takes the place of the cards. Either way the markers go out.
  void ShowLogo(bool isShow);
  /// One step of the attract loop.
  void ShowPokerAni(const Cards& pokers);
  /// Lays the cards that are not yet on show, `speed` a second, and then calls `atc`.
  Sequence ShowCardAni2(Cards pokers, float speed, std::function<void()> atc);
  /// After a moment, greys all cards but these.
  Sequence SelectWinCard(Cards pokers);
  /// Uncovers the 7th, the 2nd and the 4th card.
  void ShowLastThreeCard(bool isHaveAni);
  void StopCardAnimator();
  void ShowWinImg() { mWinImg->SetActive(true); }
  void ShowFulWin() { mFulImg->SetActive(true); }

  void Bind(Binder& binder) override;

 private:
  static constexpr int kSlots = UIGame6Config::kCardCount;

  Ref<Node> Slot(int slot) const { return mPokerHandImg[slot]->GetNode()->Parent(); }
  void SetFace(int slot, int code);
  void SetAllCardWhite();
  void HideHandCard(std::span<const int> slots);
  void ShowHandCard(bool isHaveAni, std::vector<int> slots);
  void Uncover(int slot);
  void Straighten(int slot);
  /// The small bounce of a card that has just been laid or turned.
  void Settle(int slot, Vec2 fromScale);
  Sequence Flip(std::vector<int> slots);
  Sequence Reveal();

  /// Each is the child of its slot, which has the animator that flips it.
  std::array<Ref<Image>, kSlots> mPokerHandImg;
  std::array<Ref<Image>, kSlots> mPokerMaskImg;
  Ref<Node> mLogoImg;
  Ref<Node> mWinImg;
  Ref<Node> mFulImg;
  SequenceHandle mCardAniCor;
  Cards mCurHandCard;
};

}  // namespace quill
