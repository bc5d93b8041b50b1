#pragma once

#include "engine/animation/particles.h"
#include "engine/signal.h"
#include "tables/domino/seat_hand.h"

namespace quill::Game5 {

/// A fourth domino that its player shows to everybody: slapped onto the felt at this node, and then laid
/// face up into the hand.
class FourthThrow : public Component {
 public:
  /// The domino has joined the hand by itself.
  Signal<> onLaid;

  /// The player's own throw is quicker.
  void DoFourthCardFly(bool isPlayer, int fourCard);
  /// Hides it all; true when a throw was under way, whose domino is then laid at once.
  bool Stop();

  void Bind(Binder& binder) override;

 private:
  Sequence PaizhuoziAnimation(bool isPlayer);
  void Bounce();

  Ref<SeatHand> mHand;
  Ref<DominoPiece> mSurpriseCardImg;
  Ref<Node> mGlow;
  Ref<Particles> mTrail;
  Ref<Particles> mBurst;

  int mCode = kNoDomino;
  Tween mFlyCardTween;
};

}  // namespace quill::Game5
