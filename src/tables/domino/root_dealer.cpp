/*
 * Drives the dealer's idle and slapping gestures, and the shuffle animation with its sounds.
 */
#include "core/widgets/sprite_animation.h"
#include "engine/engine.h"
#include "tables/domino/domino_sound.h"
#include "tables/domino/root.h"

namespace quill::Game5 {
namespace {

constexpr double mRandomDoSpacingTime = 7;
constexpr float kGestureTimeScale = 2;
constexpr std::array kIdleGestures{DealerFigure::kWink, DealerFigure::kStand, DealerFigure::kHair};

/// The antes are collected first.
constexpr float kShuffleDelay = 4;
constexpr std::array kShuffleSoundGaps{0.6f, 0.6f, 0.4f};

// Sounds come at 4, 4.6, 5.2 and 5.6 seconds after the start. The reference is taken by value,
// because the sequence goes on after the caller has returned.
Sequence StartXiPai(Ref<UISpriteAnimation> cutdown) {
  co_await Seconds{kShuffleDelay};
  cutdown->SetActive(true);
  cutdown->PlayFromStart(true);
  PlayClip(DOMINO_SHUFFLE_CARD);
  for (const float gap : kShuffleSoundGaps) {
    co_await Seconds{gap};
    PlayClip(DOMINO_SHUFFLE_CARD);
  }
}

}  // namespace

void UIGame5Root::OnTableUpdate() {
  if (!mIsGrilRandomDo || Time::Real() <= mCurRandomDoStartTime + mRandomDoSpacingTime) return;
  // Restarted at the start of the gesture as well, or the next frame would pick another one.
  mCurRandomDoStartTime = Time::Real();
  mGrilAni->Gesture(kIdleGestures[Random::Range(0, static_cast<int>(kIdleGestures.size()))],
                    kGestureTimeScale);
}

void UIGame5Root::GirlShootingTable() { mGrilAni->Gesture(DealerFigure::kSlap, kGestureTimeScale); }

void UIGame5Root::ShowShuffle(bool isShown) {
  if (!isShown) {
    // Stopping comes first: a sequence still in its delay would otherwise bring the shuffle up
    // over a deal.
    xipaiCoroutine.Stop();
    mGame4CutdownRoot->SetActive(false);
  } else if (!mGame4CutdownRoot->IsActive() && !xipaiCoroutine.IsRunning()) {
    // Both tests are needed: during the delay the node is still inactive, and after the last sound
    // the sequence is over while the node is still shown.
    xipaiCoroutine = StartSequence(StartXiPai(mGame4CutdownRoot));
  }
}

}  // namespace quill::Game5
