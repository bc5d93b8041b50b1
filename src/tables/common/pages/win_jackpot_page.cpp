#include "tables/common/pages/win_jackpot_page.h"

#include "core/page.h"

namespace quill {
namespace {

/// How long the full amount stays up.
constexpr double kHoldTime = 2;
/// A tap so soon after the count was meant to skip it, not to close the page.
constexpr double kSkipGrace = 0.2;

}  // namespace

void WinJackpotPage::Bind(Binder& binder) { QUILL_BIND(binder, mContentText, mCloseMask, mDecoration); }

void WinJackpotPage::OnCreated() { mCloseMask->onClick.Add(this, &WinJackpotPage::HandCloseEvent); }

void WinJackpotPage::OpenWinJackpotPage(std::int64_t iValue, float fAnimationTime) {
  mShowMoney = iValue;
  mShowNumberStartTime = Time::Real();
  // Grouped so that a count with no time to run ends where it starts, whatever the clock reads.
  mShowNumberEndTime = mShowNumberStartTime + (fAnimationTime - kHoldTime);
  ShowNumber();
  After(fAnimationTime, [this] { Close(); });
}

void WinJackpotPage::Close() { UGUITools::Pop(mPath); }

void WinJackpotPage::ShowNumber() {
  const double now = Time::Real();
  const double share = now >= mShowNumberEndTime
                           ? 1
                           : (now - mShowNumberStartTime) / (mShowNumberEndTime - mShowNumberStartTime);
  const auto digits = static_cast<int>(std::to_string(mShowMoney).size());
  mContentText->SetText(ZeroPad(static_cast<std::int64_t>(mShowMoney * share), digits));
}

void WinJackpotPage::HandCloseEvent() {
  if (!MaySkipCount() || Time::Real() >= mShowNumberEndTime + kSkipGrace) return Close();
  mShowNumberEndTime = Time::Real() - 1;
  ShowNumber();
  mDecoration->SetActive(false);
}

}  // namespace quill
