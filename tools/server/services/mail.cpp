/*
 * Serves the player's mailbox: listing, reading, deleting, sending and counting unread mail. Each
 * account has an inbox and a box of sent mail, both filled through File and so kept newest first.
 * Nothing sent here reaches another player; it is filed as sent and answered at once by a fixed
 * reply in the sender's own inbox.
 */
#include <algorithm>

#include "server/services/services.h"

namespace quill::server {
namespace {

using namespace ClientProto;

constexpr std::size_t kMostMails = 50;
constexpr std::size_t kLongestTitle = 100;
constexpr std::size_t kLongestMessage = 2000;

constexpr Phrase kReply{
    "Thank you for writing. This is the practice room, so nobody but this automatic reply will read your "
    "message. Good luck at the tables!",
    "ขอบคุณที่ติดต่อมา ที่นี่เป็นห้องฝึกเล่น จึงมีเพียงข้อความตอบกลับอัตโนมัตินี้เท่านั้น ขอให้โชคดี!",
    "Terima kasih atas pesan Anda. Ini ruang latihan, jadi hanya ada balasan otomatis ini. Semoga "
    "beruntung!"};

// The box grows by one at a time, so dropping one from the back, the oldest, is enough to hold the
// limit.
void File(Floor& floor, std::deque<MailItem>& box, std::string title, std::string text, bool isRead) {
  box.push_front(
      {floor.NextId(), DateTimeText(floor.clock.UnixTime()), std::move(title), std::move(text), isRead});
  if (box.size() > kMostMails) box.pop_back();
}

// The request names no box, so both are searched by id. With `isRead` false the mail is deleted
// instead of read.
SC_CMD_READ_MAIL ReadOrDelete(Account& account, const CS_CMD_READ_MAIL_body& request) {
  for (std::deque<MailItem>* box : {&account.inbox, &account.sentMail}) {
    const auto mail = std::ranges::find(*box, request.mailId, &MailItem::mailid);
    if (mail == box->end()) continue;
    mail->isReaded = true;
    // Erasing invalidates `mail` and perhaps other iterators of the deque, so the function returns
    // without touching the box again.
    if (!request.isRead) box->erase(mail);
    return {.body = {true, request.mailId, request.isRead}};
  }
  return {.body = {false, request.mailId, request.isRead, ToText(Reason::MailDeleted)}};
}

}  // namespace

void ServeMail(Router& router, Floor& floor) {
  router.On<CS_CMD_QUERY_MAILBOX>([](Account& account, const auto& request) {
    const std::deque<MailItem>& box = request.body.isInBox ? account.inbox : account.sentMail;
    return SC_CMD_QUERY_MAILBOX{.body = {request.body.isInBox, {box.begin(), box.end()}}};
  });

  router.On<CS_CMD_READ_MAIL>(
      [](Account& account, const auto& request) { return ReadOrDelete(account, request.body); });

  router.On<CS_CMD_SEND_MAIL>([&](Account& account, const auto& request) -> SC_CMD_SEND_MAIL {
    const auto& [title, message] = request.body;
    // Both lengths are checked before filing, so a refused message leaves no copy and gets no
    // reply.
    if (!HasLengthUpTo(title, kLongestTitle) || !HasLengthUpTo(message, kLongestMessage)) {
      return {.body = {false, ToText(Reason::MailNotSent)}};
    }
    File(floor, account.sentMail, title, message, true);
    // Filed as unread so that it shows in the unread count. The prefix is added after the length
    // check, so this title may run four characters past the limit.
    File(floor, account.inbox, "Re: " + title, account.Say(kReply), false);
    return {.body = {true}};
  });

  router.On<CS_SUBS_QUERY_MAIL_ISREAD>([](Account& account, const auto&) {
    const auto unread = static_cast<int>(std::ranges::count(account.inbox, false, &MailItem::isReaded));
    return SC_SUBS_QUERY_MAIL_ISREAD{.isHaveUnreadMail = unread > 0, .unreadMailCount = unread};
  });
}

}  // namespace quill::server
