/*
 * Plays a thrown fourth domino as one timed sequence: a trail runs to this node, a burst and a
 * bounce show the domino, and it then flies to its place in the hand. The sequence waits fixed
 * times beside the tweens, so the two must agree. An active node means a throw is under way, and
 * Stop, which also ends the sequence, lays mCode into the hand.
 */
#include "tables/domino/fourth_throw.h"

#include "engine/ui.h"
#include "tables/domino/domino_sound.h"

namespace quill::Game5 {
namespace {

constexpr float kTrailTime = 0.3f;
constexpr float kBurstLead = 0.1f;
constexpr float kBounceTime = 0.3f;

/// Seconds on the felt after the bounce, of the flight into the hand, and from its start to the end.
struct Pace {
  float lies, flight, untilLaid;
};
// The domino arrives after 0.5 s and rests until the full second is over; an untilLaid shorter
// than flight would lay it in mid-air.
constexpr Pace kOwnPace{1, 0.5f, 1};
constexpr Pace kOthersPace{1.8f, 1, 1};

}  // namespace

QUILL_SCRIPT(FourthThrow)

void FourthThrow::Bind(Binder& binder) { QUILL_BIND(binder, mHand, mSurpriseCardImg, mGlow, mTrail, mBurst); }

void FourthThrow::DoFourthCardFly(bool isPlayer, int fourCard) {
  // A throw still running lays its own domino before mCode is overwritten.
  Stop();
  mCode = fourCard;
  SetActive(true);
  StartSequence(PaizhuoziAnimation(isPlayer));
}

bool FourthThrow::Stop() {
  if (!IsActive()) return false;
  mFlyCardTween.Kill();
  SetActive(false);
  mHand->LayFourth(mCode);
  return true;
}

Sequence FourthThrow::PaizhuoziAnimation(bool isPlayer) {
  const Pace pace = isPlayer ? kOwnPace : kOthersPace;
  PlayClip(DOMINO_THROW_CARD);
  mHand->LiftFourth(mCode);
  mSurpriseCardImg->SetActive(false);
  mGlow->SetActive(false);
  mTrail->GetNode()->SetWorldPosition(mHand->GetNode()->WorldPosition());
  mTrail->Play();
  mFlyCardTween = Animate().LocalMove(mTrail, {}, kTrailTime);
  co_await Seconds{kTrailTime};

  mBurst->Play();
  co_await Seconds{kBurstLead};
  mTrail->Stop();
  Bounce();
  co_await Seconds{kBounceTime + pace.lies};

  mGlow->SetActive(false);
  mFlyCardTween = mHand->FlyToFourthPlace(mSurpriseCardImg->GetNode(), pace.flight);
  co_await Seconds{pace.untilLaid};
  Stop();
  // Signalled here and not in Stop, so a throw ended from outside lays its domino without the
  // signal.
  onLaid();
}

void FourthThrow::Bounce() {
  const Ref<Node>& card = mSurpriseCardImg->GetNode();
  mSurpriseCardImg->SpliceCard(mCode);
  card->SetLocalPosition({});
  card->SetScale(1);
  card->SetActive(true);
  mGlow->SetActive(true);
  mFlyCardTween = Animate().Timeline();
  constexpr std::array kScales{0.85f, 1.1f, 0.95f, 1.f};
  for (const float scale : kScales)
    mFlyCardTween.Append(Animate().Scale(card, scale, kBounceTime / kScales.size()));
}

}  // namespace quill::Game5
