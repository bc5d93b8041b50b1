/*
 * Shows the rules fetched from the server and lets the player go on once they have arrived.
 * Opening hides both buttons, starts a timer and sends the query behind a wait page. The reply or
 * the timer then decides which button appears.
 */
#include "services/notices/announcement_page.h"

#include "core/page.h"
#include "model/login_manager.h"
#include "net/network_manager.h"
#include "net/protocol/client_services.h"

namespace quill {
namespace {

/// Seconds after which a player who got no rules may leave.
constexpr float kCloseButtonDelay = 5;

}  // namespace

QUILL_SCRIPT(UIAnnouncementPage)

void UIAnnouncementPage::Bind(Binder& binder) { QUILL_BIND(binder, mContentText, mYesButton, mCloseButton); }

void UIAnnouncementPage::OnCreated() {
  OnClick(mYesButton, this, &UIAnnouncementPage::HandleYesEvent, SoundConfig::CLOSE);
  PopOnClick(mCloseButton, UGUITools::S_ANNOUNCEMENTPAGE);
}

void UIAnnouncementPage::OpenAnnouncementPage() {
  // Registered before the query goes out, so that the reply finds its handler.
  NetworkManager::AddListerner<ClientProto::SC_CMD_RULES_NEWS>(ClientProto::CMD_QUERY_RULES_NEWS, this,
                                                               &UIAnnouncementPage::HandRulesEvent);
  mYesButton->SetActive(false);
  mCloseButton->SetActive(false);
  // Without this a lost reply would leave the player with no button at all. A reply that comes
  // later can still bring up the yes button beside this one.
  After(kCloseButtonDelay, [this] {
    if (!mYesButton->IsActive()) mCloseButton->SetActive(true);
  });
  SendQueryRules();
}

void UIAnnouncementPage::SendQueryRules() {
  UGUITools::Push(UGUITools::S_WAITPAGE);
  NetworkManager::SendRecord(ClientProto::CS_CMD_RULES_NEWS{.body = {.isRules = true}});
}

void UIAnnouncementPage::HandRulesEvent(const JsonMessage& message) {
  // Popped before parsing, so that an unreadable reply does not leave the wait page up.
  UGUITools::Pop(UGUITools::S_WAITPAGE);
  const auto reply = message.Parse<ClientProto::SC_CMD_RULES_NEWS>();
  if (!reply) return;
  if (!reply->body.result) {
    // A refusal offers the way out at once, without waiting for the timer.
    mCloseButton->SetActive(true);
  } else if (reply->body.isRules) {
    mContentText->SetText(reply->body.content);
    mYesButton->SetActive(true);
  }
}

void UIAnnouncementPage::HandleYesEvent() {
  ClosePageOf(*this);
  UGUITools::Push(UGUITools::S_WAITPAGE);
  LoginManager::GetInstance().GoToTableOrLobby();
}

}  // namespace quill
