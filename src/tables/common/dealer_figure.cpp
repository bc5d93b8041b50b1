/*
 * Loops a clip and counts its ends to tell when a gesture is over. grilAniDoMost is also the flag
 * for gesturing: zero means that she stands.
 */
#include "tables/common/dealer_figure.h"

#include "core/sound.h"
#include "engine/templates.h"

namespace quill {
namespace {

/// Brings the dealing clip down to one step of a deal.
constexpr float kDealingTimeScale = 3.2f;

}  // namespace

QUILL_SCRIPT(DealerFigure)

void DealerFigure::Bind(Binder& binder) { QUILL_BIND(binder, mGrilAni); }

void DealerFigure::Deal(int cards, std::string sound) {
  // The first throw sounds here and the later ones at clip ends, so three cards give one sound
  // here and two there.
  PlaySound(sound);
  Gesture(kDeal, kDealingTimeScale, cards, std::move(sound));
}

void DealerFigure::Gesture(std::string_view clip, float timeScale, int times, std::string sound) {
  grilAniDoTimes = 0;
  grilAniDoMost = std::max(times, 1);
  mSound = std::move(sound);
  mGrilAni->SetSpeed(timeScale);
  mGrilAni->PlayLooped(clip);
}

void DealerFigure::ClearGirlMove() {
  grilAniDoMost = 0;
  mGrilAni->SetSpeed(1);
  mGrilAni->PlayOnce(kStand);
}

void DealerFigure::TrackEntryComplete() {
  if (!IsGesturing()) return;
  if (++grilAniDoTimes >= grilAniDoMost) {
    // Comes before the signal, so that a gesture started by a listener is not cleared again.
    ClearGirlMove();
    onGestureEnd();
  } else if (!mSound.empty()) {
    PlaySound(mSound);
  }
}

}  // namespace quill
