/*
 * Slides a message in at the top and takes it out again after a set stay or a tap on the close
 * button. The optional deadline doubles as the state: opening sets it, and the first close empties
 * it.
 */
#include "services/notices/notification_page.h"

#include "core/page.h"
#include "core/widgets/top_notice.h"

namespace quill {
namespace {

constexpr double kStayTime = 5;

}  // namespace

QUILL_SCRIPT(NotificationTopTipsPage)

void NotificationTopTipsPage::Bind(Binder& binder) {
  QUILL_BIND(binder, mContentText, mCloseButton, mRootImage);
}

void NotificationTopTipsPage::OpenTopTipsPage(std::string strContent) {
  closeTime = Time::Real() + kStayTime;
  mContentText->SetText(std::move(strContent));
  OnClick(mCloseButton, this, &NotificationTopTipsPage::HandleCloseEvent, SoundConfig::CLOSE);
  SlideTopNotice(Animate(), mRootImage, true);
}

void NotificationTopTipsPage::OnUpdate() {
  if (closeTime && Time::Real() > *closeTime) HandleCloseEvent();
}

void NotificationTopTipsPage::HandleCloseEvent() {
  // Emptying the deadline stops OnUpdate from closing again and makes a second tap during the
  // slide do nothing.
  if (!std::exchange(closeTime, std::nullopt)) return;
  SlideTopNotice(Animate(), mRootImage, false).OnComplete([this] { UGUITools::PopPage(GetNode()); });
}

}  // namespace quill
