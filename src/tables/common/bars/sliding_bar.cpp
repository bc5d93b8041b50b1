/*
 * Slides a bar's panel between its shown and hidden heights, and keeps the current tween so that
 * the next move can end it.
 */
#include "tables/common/bars/sliding_bar.h"

namespace quill {
namespace {

constexpr float kShownY = 0;
constexpr float kHiddenY = -110;
constexpr float kSlideDelay = 0.1f;

}  // namespace

void SlidingBar::Close() { SlideOut(kSlideTime); }

void SlidingBar::CloseImmediately() {
  mIsOpen = false;
  // A slide still running would move the panel away from the position set next.
  mCloseTween.Kill();
  Panel()->SetLocalY(kHiddenY);
}

Tween SlidingBar::SlideIn() {
  mIsOpen = true;
  return SlideTo(kShownY, kSlideTime);
}

Tween SlidingBar::SlideOut(float seconds) {
  mIsOpen = false;
  return SlideTo(kHiddenY, seconds);
}

Tween SlidingBar::SlideTo(float y, float seconds) {
  mCloseTween.Kill();
  mCloseTween = Animate().LocalMoveY(Panel(), y, seconds).SetDelay(kSlideDelay);
  return mCloseTween;
}

}  // namespace quill
