/*
 * Runs the ring of a turn from the real-time clock. PlayTimeCutDown sets a start time, and
 * OnUpdate derives fill, color and time left from it until the turn is over and the ring hides
 * itself.
 */
#include "tables/common/timer_ring.h"

#include "engine/ui.h"

namespace quill {
namespace {

constexpr Color kGreen = Color::FromBytes(97, 236, 110);
constexpr Color kYellow = Color::FromBytes(234, 222, 62);
constexpr Color kRed = Color::FromBytes(229, 77, 77);

float Between(float value, float from, float to) {
  return std::clamp((value - from) / (to - from), 0.f, 1.f);
}

}  // namespace

QUILL_SCRIPT(TimerRing)

void TimerRing::Bind(Binder& binder) { QUILL_BIND(binder, mCutTimeImage2); }

void TimerRing::PlayTimeCutDown(int iCurTime, int iTotalTime) {
  if (iTotalTime <= 0) return LogWarning("A turn of {} ms has no timer", iTotalTime);
  mTotalTime = iTotalTime / 1000.0;
  // With 4000 of 10000 ms left, elapsed is 6 s and the fill starts at 0.6. The start is dated back
  // by as much, so OnUpdate carries on from there.
  const double elapsed = mTotalTime - std::clamp(iCurTime, 0, iTotalTime) / 1000.0;
  mStartChangeTime = Time::Real() - elapsed;
  SetActive(true);
  ShowFill(static_cast<float>(elapsed / mTotalTime));
}

Color TimerRing::ColorAt(float fill) {
  // Green holds up to 0.25, yellow from 0.5 to 0.625, and red from 0.75.
  return fill < 0.5f ? Lerp(kGreen, kYellow, Between(fill, 0.25f, 0.5f))
                     : Lerp(kYellow, kRed, Between(fill, 0.625f, 0.75f));
}

void TimerRing::OnUpdate() {
  const double elapsed = Time::Real() - mStartChangeTime;
  if (elapsed >= mTotalTime) return CloseAnimation();
  ShowFill(static_cast<float>(elapsed / mTotalTime));
  OnTimeLeft(mTotalTime - elapsed);
}

void TimerRing::ShowFill(float fill) {
  mCutTimeImage2->SetFillAmount(fill);
  UpdateImageColor();
}

void TimerRing::UpdateImageColor() { mCutTimeImage2->SetColor(ColorAt(mCutTimeImage2->FillAmount())); }

}  // namespace quill
