/*
 * Lists the mails of the inbox or the outbox, and reads, deletes and sends them. SendQueryMail
 * empties the list and asks for a box, and HandQueryMailEvent fills it. Reading and deleting share
 * one command, told apart by a flag, and the list changes only once the server has confirmed.
 * mSelectedInbox is the box last asked for, mMailsInBox the one that the listed mails came from.
 */
#include "services/mail/mail_page.h"

#include "core/page.h"
#include "core/widgets/tab_look.h"
#include "engine/widgets/scroll_view.h"
#include "model/game_manager.h"
#include "net/network_manager.h"
#include "services/mail/send_mail_page.h"

namespace quill {

using namespace ClientProto;

QUILL_SCRIPT(UIMailPageItem)
QUILL_SCRIPT(UIMailPage)
QUILL_SCRIPT(UIMailPageForVertical)

void UIMailPageItem::Bind(Binder& binder) {
  QUILL_BIND(binder, mItemButton, mDeleteButton, mContentDesText, mDateDesText, mRedImage);
}

void UIMailPageItem::SetData(MailItem mail, const Ref<UIMailPage>& mailPage, bool isInBox) {
  // The mail and its box are stored before IsUnread is called, as it is handed neither of them.
  mMail = std::move(mail);
  mIsInBox = isInBox;
  mContentDesText->SetText(mMail.title);
  mDateDesText->SetText(mMail.date);
  mRedImage->SetActive(IsUnread());
  // Set, not added: a row that is given another mail must not keep the handler of the former one.
  mItemButton->onClick.Set(this, [this, mailPage] { mailPage->ReadOneMail(mMail, IsUnread()); });
  mDeleteButton->onClick.Set(this, [this, mailPage] { mailPage->DeleteMail(mMail.mailid); });
}

void UIMailPage::Bind(Binder& binder) {
  QUILL_BIND(binder, mBackButton, mInboxButton, mOutboxButton, mSendButton, mMailList, mEmptyNote, mReadPage,
             mReadTitleText, mReadDateText, mReadContentText, mReadDeleteButton, mReadReplyButton,
             mReadCloseButton);
}

void UIMailPage::OnCreated() {
  NetworkManager::Listen<SC_CMD_QUERY_MAILBOX>(this, &UIMailPage::HandQueryMailEvent);
  NetworkManager::Listen<SC_CMD_READ_MAIL>(this, &UIMailPage::HandReadMailEvent);
  NetworkManager::Listen<SC_CMD_SEND_MAIL>(this, &UIMailPage::HandSendMailEvent);

  PopOnClick(mBackButton, UGUITools::S_MAILPAGE());
  OnClick(mInboxButton, this, [this] { SendQueryMail(true); });
  OnClick(mOutboxButton, this, [this] { SendQueryMail(false); });
  OnClick(mSendButton, this, HandleSendBtnEvent);
  OnClick(mReadReplyButton, this, HandleSendBtnEvent);
  // Added rather than set, since the loop below gives the same button a second handler.
  mReadDeleteButton->onClick.Add(this, [this] { DeleteMail(mNowReadMail.mailid); });
  // Whichever of the three is tapped, the reading page closes; reply and delete do their own work
  // as well.
  for (const Ref<Button>& button : {mReadReplyButton, mReadDeleteButton, mReadCloseButton}) {
    button->onClick.Add(this, [this] { mReadPage->SetActive(false); });
  }
}

void UIMailPage::OnHidden() {
  // The same three commands that OnCreated listens for; one added there needs its id here.
  for (const command id : {CMD_QUERY_MAILBOX, CMD_READ_MAIL, CMD_SEND_MAIL})
    NetworkManager::RemoveListerner(id);
}

void UIMailPage::SendQueryMail(bool bInbox) {
  // Stored before the request goes out, because the reply is checked against it.
  mSelectedInbox = bInbox;
  MarkTab(mInboxButton, bInbox);
  MarkTab(mOutboxButton, !bInbox);
  UGUITools::Push(UGUITools::S_WAITPAGE);
  NetworkManager::SendRecord(CS_CMD_QUERY_MAILBOX{.body = {bInbox}});
  ClearAllMail();
}

void UIMailPage::ClearAllMail() {
  mMails.clear();
  ShowMails();
  // ShowMails has just put up the note for an empty list, but here the mails are still on their
  // way.
  mEmptyNote->SetActive(false);
}

void UIMailPage::ShowMails() {
  mMailList->SetItems<UIMailPageItem>(
      static_cast<int>(mMails.size()), [this](UIMailPageItem& row, int index) {
        // The row is told the box its mail came from, which can differ from the one just selected.
        row.SetData(mMails.at(static_cast<std::size_t>(index)), this, mMailsInBox);
      });
  mEmptyNote->SetActive(mMails.empty());
}

void UIMailPage::ReadOneMail(const MailItem& mail, bool isSendReadMessage) {
  // A copy, so that the delete button of the reading page still has the id when the rows are drawn
  // anew.
  mNowReadMail = mail;
  mReadPage->SetActive(true);
  mReadTitleText->SetText(mail.title);
  mReadDateText->SetText(mail.date);
  mReadContentText->SetText(mail.information);
  // Back to the top, or a long mail would open where the last one was left.
  mReadContentText->GetNode()->GetComponentInParent<ScrollView>()->SetNormalizedPosition({0, 1});
  // A mail that was read before, or that is not counted as unread, is shown without telling the
  // server.
  if (isSendReadMessage) SendReadMailMessage(mail.mailid, true);
}

void UIMailPage::DeleteMail(const std::string& mailId) {
  UGUITools::Push(UGUITools::S_WAITPAGE);
  SendReadMailMessage(mailId, false);
}

// With `isRead` true the mail is marked as read, with false it is deleted; the reply carries the
// flag back.
void UIMailPage::SendReadMailMessage(const std::string& msgId, bool isRead) {
  NetworkManager::SendRecord(CS_CMD_READ_MAIL{.body = {msgId, isRead}});
}

void UIMailPage::HandleSendBtnEvent() {
  if (const auto page = UGUITools::Push<UISendMailPage>(UGUITools::S_SENDMAILPAGE()))
    page->OpenSendMailPage({});
}

void UIMailPage::HandQueryMailEvent(SC_CMD_QUERY_MAILBOX reply) {
  UGUITools::Pop(UGUITools::S_WAITPAGE);
  LogError("queryMail:{}", reply.body.mailList.size());
  // A late answer for the box that was shown before would fill the wrong one.
  if (reply.body.isInBox != mSelectedInbox) return;
  mMails = std::move(reply.body.mailList);
  mMailsInBox = reply.body.isInBox;
  ShowMails();
}

void UIMailPage::HandReadMailEvent(const SC_CMD_READ_MAIL& reply) {
  UGUITools::Pop(UGUITools::S_WAITPAGE);
  const LocManager& texts = LocManager::GetInstance();
  const SC_CMD_READ_MAIL_body& body = reply.body;
  if (!body.result) {
    // The reply's flag tells which of the two requests failed, and so which text goes with the
    // reason.
    const auto prefix =
        body.isRead ? enLanguage::KEY_BANK_READ_MAIL_FAIL : enLanguage::KEY_BANK_READ_DELETE_FAIL;
    return GameManager::ShowReasonType(body.errmsg, GameManager::enType_Box, texts.GetText(prefix));
  }
  // The last mail of that id, as the server may list one twice.
  if (const auto mail = mMails.FindLast(body.mailId)) {
    body.isRead ? mMails.SetRead(*mail) : mMails.erase(*mail);
    ShowMails();
  }
  // Marking as read needs no message; only a deletion is reported to the player.
  if (body.isRead) return;
  ShowTips(texts.GetText(enLanguage::KEY_BANK_READ_DELETE_OK));
}

void UIMailPage::HandSendMailEvent(const SC_CMD_SEND_MAIL& reply) {
  LogError("sendMail");
  UGUITools::Pop(UGUITools::S_WAITPAGE);
  if (!reply.body.result) return GameManager::ShowReasonType(reply.body.errmsg, GameManager::enType_Box);
  // Only a success closes the page for writing; a refusal has returned above and leaves it open.
  UGUITools::Pop(UGUITools::S_SENDMAILPAGE());
  ShowTips(LocManager::GetInstance().GetText(enLanguage::KEY_BANK_SEND_MAIL_OK));
  // Asks for the same box again, so that the outbox, if it is the one shown, takes in the new
  // mail.
  SendQueryMail(mSelectedInbox);
}

}  // namespace quill
