#pragma once

#include <optional>
#include <vector>

#include "engine/widgets/button.h"
#include "tables/domino/drag_card.h"
#include "tables/domino/seat_hand.h"

namespace quill::Game5 {

/// The player's look at the fourth domino: squeezed from under a cover, shown large, and laid into the hand.
/// A double tap on the cover, or a single one once it is large, asks the server to throw it for all to see.
class FourthPeek : public Component {
 public:
  /// The domino has joined the hand by itself.
  Signal<> onLaid;

  void ShowFourthCard(int code);
  /// Hides it all; true when a peek was under way.
  bool Stop();

  void Bind(Binder& binder) override;

 private:
  enum class ECurHandleType {
    cuopai,     ///< squeezing
    paizhuozi,  ///< shown large
    temp,       ///< idle
  };

  void OnBound() override;
  Sequence Peek(int code);
  Sequence ClosingCardTween();
  void HandleBigCardEvent();

  Ref<SeatHand> mHand;
  Ref<UIGame5DragCard> mBigCardGo;
  std::vector<Ref<Node>> mCuopai2D;  ///< the squeeze view, under and over the cover
  Ref<DominoPiece> mCard;            ///< in that view
  Ref<DominoPiece> mFourthCard;
  Ref<Node> mHint;
  /// The uncovered domino takes taps as its cover does.
  std::vector<Ref<Button>> mFaceButtons;

  ECurHandleType enCurHandleType = ECurHandleType::temp;
  Vec2 mBigCardOriginPostion;
  Vec2 mFourthCardScale;
  std::optional<double> mOnclickTimeFirst;  ///< real time
  SequenceHandle mCheckCardCor;
  Tween mFlight;
};

}  // namespace quill::Game5
