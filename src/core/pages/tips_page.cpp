#include "core/pages/tips_page.h"

#include "core/ugui_tools.h"
#include "engine/ui.h"

namespace quill {
namespace {

constexpr float kUnfoldTime = 0.25f;
constexpr Vec2 kPadding{36, 18};
constexpr Vec2 kSlimPadding{16, 4};
constexpr float kMinTextWidth = 160;

/// The toast opened last, which a burst joins.
struct NewestToast {
  Ref<UITipsPage> page;
  int pagesInBurst = 0;
};

}  // namespace

QUILL_SCRIPT(UITipsPage)

void UITipsPage::Bind(Binder& binder) {
  QUILL_BIND(binder, mContentText, mContentImage, mCountImage, mCountText);
}

std::string_view UITipsPage::Path() const { return UGUITools::S_TIPSPAGE(); }

namespace {

bool IsInBurst(const NewestToast& toast, double now) {
  return toast.page && !toast.page->GetNode()->IsDestroyed() &&
         now - toast.page->LastJoined() < UITipsPage::kBurstGap;
}

}  // namespace

bool UITipsPage::JoinsBurst(const std::string& content) {
  const NewestToast& newest = Engine::Get().State<NewestToast>();
  return IsInBurst(newest, Time::Real()) &&
         (newest.pagesInBurst >= kPagesPerBurst || newest.page->mContentText->GetText() == content);
}

Ref<UITipsPage> UITipsPage::Show(const std::string& content, float closeDelay) {
  NewestToast& newest = Engine::Get().State<NewestToast>();
  if (JoinsBurst(content)) {
    newest.page->Join(content, closeDelay);
    return newest.page;
  }
  newest.pagesInBurst = IsInBurst(newest, Time::Real()) ? newest.pagesInBurst + 1 : 1;
  newest.page = UGUITools::Push<UITipsPage>(UGUITools::S_TIPSPAGE());
  if (newest.page) newest.page->OpenTipsPage(content, closeDelay);
  return newest.page;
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
  mNeedsFit = true;
}

void UITipsPage::MoveTo(Vec2 position) {
  mContentImage->GetNode()->SetWorldPosition(position);
  if (std::exchange(mPadding, kSlimPadding) != kSlimPadding) FitPanel();
}

void UITipsPage::OnLateUpdate() {
  if (std::exchange(mNeedsFit, false)) FitPanel();
}

/// The template's label is as large as a toast may get.
void UITipsPage::FitPanel() {
  mNeedsFit = false;
  const Vec2 padding = mPadding;
  const Vec2 room = mContentText->GetNode()->Size();
  const Vec2 used{std::min(std::max(mContentText->PreferredWidth(), kMinTextWidth), room.x),
                  std::min(mContentText->PreferredHeight(), room.y)};
  mContentImage->GetNode()->SetSize(used + padding * 2);
}

}  // namespace quill
