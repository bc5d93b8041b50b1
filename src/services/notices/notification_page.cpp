#include "services/notices/notification_page.h"

#include "core/page.h"

namespace quill {
namespace {

constexpr double kStayTime = 5;
constexpr float kSlideDelay = 0.1f;
constexpr float kSlideTime = 0.4f;
constexpr float kShownY = 278;
constexpr float kHiddenY = 368;

}  // namespace

QUILL_SCRIPT(NotificationTopTipsPage)

void NotificationTopTipsPage::Bind(Binder& binder) {
  QUILL_BIND(binder, mContentText, mCloseButton, mRootImage);
}

void NotificationTopTipsPage::OpenTopTipsPage(std::string strContent) {
  closeTime = Time::Real() + kStayTime;
  mContentText->SetText(std::move(strContent));
  OnClick(mCloseButton, this, &NotificationTopTipsPage::HandleCloseEvent, SoundConfig::CLOSE);
  Animate().LocalMoveY(mRootImage, kShownY, kSlideTime).SetDelay(kSlideDelay);
}

void NotificationTopTipsPage::OnUpdate() {
  if (closeTime && Time::Real() > *closeTime) HandleCloseEvent();
}

void NotificationTopTipsPage::HandleCloseEvent() {
  if (!std::exchange(closeTime, std::nullopt)) return;
  Animate().LocalMoveY(mRootImage, kHiddenY, kSlideTime).SetDelay(kSlideDelay).OnComplete([this] {
    UGUITools::PopPage(GetNode());
  });
}

}  // namespace quill
