/*
 * Shows toasts, and folds those that come in quick succession into one page with a counter. `Show`
 * looks up the newest toast of the kind in the engine's state, then either joins it or pushes a
 * new page. Joining restarts the page's clock, while the panel is resized and placed in the late
 * update.
 */
#include "core/pages/tips_page.h"

#include <array>

#include "core/ugui_tools.h"
#include "engine/ui.h"

namespace quill {
namespace {

constexpr float kUnfoldTime = 0.25f;
constexpr Vec2 kPadding{36, 18};
constexpr Vec2 kSlimPadding{16, 4};
constexpr float kMinTextWidth = 160;
/// Enough for the count's badge, which stands out over the corner of the panel below.
constexpr float kStackGap = 20;

/// The toast of each kind opened last, which a burst joins.
struct NewestToasts {
  std::array<Ref<UITipsPage>, 2> pages;
  Ref<UITipsPage>& Of(UITipsPage::Burst burst) { return pages.at(static_cast<std::size_t>(burst)); }
};

}  // namespace

QUILL_SCRIPT(UITipsPage)

void UITipsPage::Bind(Binder& binder) {
  QUILL_BIND(binder, mContentText, mContentImage, mCountImage, mCountText);
}

std::string_view UITipsPage::Path() const { return UGUITools::S_TIPSPAGE(); }

namespace {

// The age runs on the real-time clock from the last join, so a burst lasts as long as each toast
// follows the one before within the gap. A destroyed page may still be held here and must not be
// joined.
bool IsInBurst(const Ref<UITipsPage>& page) {
  return page && !page->GetNode()->IsDestroyed() && Time::Real() - page->LastJoined() < UITipsPage::kBurstGap;
}

}  // namespace

bool UITipsPage::InBurst() {
  return std::ranges::any_of(Engine::Get().State<NewestToasts>().pages, IsInBurst);
}

bool UITipsPage::TakesIn(const std::string& content, Burst burst) const {
  // An ordinary toast joins whatever its text; one that stands alone joins only for the same text.
  return burst == Burst::Joins || mContentText->GetText() == content;
}

Ref<UITipsPage> UITipsPage::Show(const std::string& content, float closeDelay, Burst burst) {
  NewestToasts& toasts = Engine::Get().State<NewestToasts>();
  // A reference into the shared state, so the assignment below also records the new toast for the
  // next call. A failed push leaves it empty, and the next toast tries a new page.
  Ref<UITipsPage>& newest = toasts.Of(burst);
  if (IsInBurst(newest) && newest->TakesIn(content, burst)) {
    newest->Join(content, closeDelay);
    return newest;
  }
  const Ref<UITipsPage> open = toasts.Of(burst == Burst::Joins ? Burst::StandsAlone : Burst::Joins);
  newest = UGUITools::Push<UITipsPage>(UGUITools::S_TIPSPAGE());
  if (!newest) return newest;
  newest->OpenTipsPage(content, closeDelay);
  if (IsInBurst(open)) newest->mUnder = open;
  return newest;
}

void UITipsPage::OpenTipsPage(const std::string& content, float closeDelay) {
  mContentText->SetText(content);
  mCloseCD = closeDelay;
  mLastJoined = Time::Real();
  mPadding = kPadding;
  FitPanel();
  Animate().ScaleY(mContentImage, 1, kUnfoldTime);
  LogError("OpenTipsPage:{}{}", content, closeDelay);
}

void UITipsPage::Join(const std::string& content, float closeDelay) {
  ++mCount;
  mContentText->SetText(content);
  mCountText->SetText(fmt::format("×{}", mCount));
  mCountImage->GetNode()->SetActive(true);
  mCloseCD = closeDelay;
  mLastJoined = Time::Real();
  RestartClock();
  // Only marked here, so that several joins within a frame cost one fit.
  mNeedsFit = true;
}

void UITipsPage::MoveTo(Vec2 position) {
  mContentImage->GetNode()->SetWorldPosition(position);
  // The exchange makes the slim frame a one-time change: later calls only move the panel.
  if (std::exchange(mPadding, kSlimPadding) != kSlimPadding) FitPanel();
}

void UITipsPage::OnLateUpdate() {
  if (std::exchange(mNeedsFit, false)) FitPanel();
  if (!mUnder || mUnder->GetNode()->IsDestroyed()) return;
  const Ref<Node> panel = mContentImage->GetNode();
  const Ref<Node> above = mUnder->mContentImage->GetNode();
  // Placed anew each frame, as a join can change either height. Centres lie half of both heights
  // plus the gap apart: for heights of 80 and 60 that is 70 + 20 = 90. Once the upper toast is
  // destroyed, this panel stays where it is.
  panel->SetLocalPosition(above->LocalPosition() -
                          Vec2{0, (above->Size().y + panel->Size().y) / 2 + kStackGap});
}

/// The template's label is as large as a toast may get.
void UITipsPage::FitPanel() {
  mNeedsFit = false;
  const Vec2 padding = mPadding;
  const Vec2 room = mContentText->GetNode()->Size();
  // The minimum applies first and the label's size last, so the label wins if it is narrower than
  // the minimum. A text 100 wide in a label 600 wide counts as 160, and the panel becomes 160 + 2
  // * 36 = 232 wide.
  const Vec2 used{std::min(std::max(mContentText->PreferredWidth(), kMinTextWidth), room.x),
                  std::min(mContentText->PreferredHeight(), room.y)};
  mContentImage->GetNode()->SetSize(used + padding * 2);
}

}  // namespace quill
