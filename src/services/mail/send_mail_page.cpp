/*
 * Takes a title and a text from two input fields and hands them to the lobby manager once both
 * still hold something after trimming. Sending does not close the page, and no reply is handled
 * here.
 */
#include "services/mail/send_mail_page.h"

#include "core/page.h"
#include "model/lobby_manager.h"

namespace quill {

QUILL_SCRIPT(UISendMailPage)

void UISendMailPage::Bind(Binder& binder) {
  QUILL_BIND(binder, mBackButton, mSendButton, mTitleInputField, mContentField);
}

void UISendMailPage::OnCreated() {
  PopOnClick(mBackButton, UGUITools::S_SENDMAILPAGE());
  OnClick(mSendButton, this, &UISendMailPage::HandleSendEvent);
}

void UISendMailPage::HandleSendEvent() {
  const std::string title = Trim(mTitleInputField->GetText());
  const std::string content = Trim(mContentField->GetText());
  const LocManager& texts = LocManager::GetInstance();
  // The title is tested first, so with both fields blank one tip appears, about the title.
  if (title.empty()) return ShowTips(texts.GetText(enLanguage::KEY_MAIL_INSERT_MESSAGE_TITLE_NOT_NULL));
  if (content.empty()) return ShowTips(texts.GetText(enLanguage::KEY_MAIL_INSERT_MESSAGE_MESSAGE_NOT_NULL));
  LobbyManager::GetInstance().SendOneMail(title, content);
}

}  // namespace quill
