/*
 * Moves the panel and fades its mask together, and pops the page once the way out ends. Both ways
 * share `mSlide`, so a new slide replaces one still running.
 */
#include "tables/common/pages/side_page.h"

#include "core/page.h"

namespace quill {
namespace {

constexpr float kOpenDelay = 0.1f;
constexpr float kOpenTime = 0.4f;

}  // namespace

void SidePage::Bind(Binder& binder) { QUILL_BIND(binder, mRootImage, mCloseButton, mCloseMask); }

void SidePage::OnCreated() {
  OnClick(mCloseButton, this, &SidePage::Close, mCloseSound);
  OnClick(mCloseMask, this, &SidePage::Close, mCloseSound);
}

void SidePage::SlideIn() { SlideTo(mWay.shownX, 1, kOpenTime).SetDelay(kOpenDelay); }

void SidePage::SlideOut(float seconds) {
  // Button, mask and `Close` can each land here; the flag lets one call start the slide and its
  // pop.
  if (std::exchange(mIsClosing, true)) return;
  SlideTo(mWay.hiddenX, 0, seconds).OnComplete([this] { UGUITools::Pop(mPath); });
}

Tween SidePage::SlideTo(float x, float maskAlpha, float seconds) {
  mSlide.Kill();
  mSlide = Animate()
               .Timeline()
               .Append(Animate().LocalMoveX(mRootImage, x, seconds))
               .Join(Animate().Fade(mCloseMask->GetComponent<Image>(), maskAlpha, seconds));
  return mSlide;
}

}  // namespace quill
