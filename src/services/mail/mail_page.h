#pragma once

#include "engine/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/recycled_list.h"
#include "net/protocol/client_services.h"

namespace quill {

class UIMailPage;

/// A row of the list, which shows whichever mail it is given; rows are reused as the list scrolls.
class UIMailPageItem : public Component {
 public:
  void SetData(ClientProto::MailItem mail, const Ref<UIMailPage>& mailPage, bool isInBox);
  const std::string& GetMailMsgId() const { return mMail.mailid; }

  void Bind(Binder& binder) override;

 private:
  bool IsUnread() const { return mIsInBox && !mMail.isReaded; }

  Ref<Button> mItemButton;
  Ref<Button> mDeleteButton;
  Ref<Text> mContentDesText;
  Ref<Text> mDateDesText;
  Ref<Node> mRedImage;
  ClientProto::MailItem mMail;
  bool mIsInBox = false;
};

/// The inbox and the outbox, and the view of one mail. It answers for the compose page too. The mails of the
/// box shown are kept here; the list builds rows only for those in view.
class UIMailPage : public Component {
 public:
  void OpenMailPage() { SendQueryMail(true); }
  void ReadOneMail(const ClientProto::MailItem& mail, bool isSendReadMessage);
  void DeleteMail(const std::string& mailId);

  void Bind(Binder& binder) override;

 private:
  void OnCreated() override;
  void OnHidden() override;
  void SendQueryMail(bool bInbox);
  void ClearAllMail();
  void ShowMails();
  static void SendReadMailMessage(const std::string& msgId, bool isRead);
  static void HandleSendBtnEvent();
  void HandQueryMailEvent(ClientProto::SC_CMD_QUERY_MAILBOX reply);
  void HandReadMailEvent(const ClientProto::SC_CMD_READ_MAIL& reply);
  void HandSendMailEvent(const ClientProto::SC_CMD_SEND_MAIL& reply);

  Ref<Button> mBackButton;
  Ref<Button> mInboxButton;
  Ref<Button> mOutboxButton;
  Ref<Button> mSendButton;
  Ref<RecycledList> mMailList;
  Ref<Node> mEmptyNote;
  Ref<Node> mReadPage;
  Ref<Text> mReadTitleText;
  Ref<Text> mReadDateText;
  Ref<Text> mReadContentText;
  Ref<Button> mReadDeleteButton;
  Ref<Button> mReadReplyButton;
  Ref<Button> mReadCloseButton;
  ClientProto::MailItem mNowReadMail;
  bool mSelectedInbox = true;
  ClientProto::MailList mMails;
  /// Whether `mMails` came from the inbox.
  bool mMailsInBox = true;
};

/// The portrait skin's mailbox. The one set of widgets follows the screen's shape.
class UIMailPageForVertical final : public UIMailPage {};

}  // namespace quill
