#pragma once

#include "engine/node.h"

namespace quill {

struct EventArgs_MailIsRead;

/// What the landscape and the portrait lobby share: the arrival, the balance poll, the word on unread mail
/// and the back key.
class LobbyPage : public Component {
 public:
  /// Closes whichever list is open.
  virtual void CloseRoomPage();

 protected:
  void OnUpdate() override;
  /// The store edition has no mail.
  static void SendQueryMailRead();
  static bool HasMail();

 private:
  /// Shows what this account and edition offer.
  virtual void Furnish() = 0;
  /// Follows when the account has a nickname.
  virtual void Resume() { SendQueryMailRead(); }

  void OnStart() override;
  void HandleBackKey();
  void ShowTuiChuBox();
  void HandleQueryMailReadEvent(const EventArgs_MailIsRead& answer);

  double mNextCheckBalanceTime = 0;
  Ref<Node> mEscapeMessageBox;
  /// The word on unread mail, while it is open.
  Ref<Node> mUnreadMailBox;
};

}  // namespace quill
