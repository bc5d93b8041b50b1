/*
 * Holds plain records without logic, and the aliases that pair each body with its command number.
 * The reply to a request mostly carries the same command, so the CS_ or SC_ prefix tells the
 * direction. Bank dealings take two steps: CS_CMD_QUERY_BANK names a deposit, a withdrawal or the
 * status list, whose data come under commands of their own, and the completed deposit or
 * withdrawal then goes out under a CMD_DOING_ command. Structs that start with cmd are flat and
 * have no body level.
 */
#pragma once

// The cashier, the transaction records, mail and the store.

#include "net/protocol/client_envelope.h"
#include "net/protocol/mail_list.h"
#include "net/protocol/packed_list.h"

namespace quill::ClientProto {

// Part of the deposit, withdrawal and registration messages, so a change to a member reaches all
// of them. The account number is text, which keeps leading zeros.
struct bankInfo {
  std::string bankName;
  std::string accNumber;
  std::string accName;
  QUILL_FIELDS(bankName, accNumber, accName)
};

// queryType starts at 0, which is no enQueryBankType, so the sender has to set it: 1 for a
// deposit, 2 for a withdrawal, 3 for the status list.
struct CS_CMD_QUERY_BANK_body {
  int queryType = 0;  ///< an enQueryBankType
  bool isLobby = false;
  std::string tbcode;  ///< the room, when asked from a table
  QUILL_FIELDS(queryType, isLobby, tbcode)
};
using CS_CMD_QUERY_BANK = Message<CMD_QUERY_BANK, CS_CMD_QUERY_BANK_body>;

// Answers the query itself. The deposit, withdrawal and status data have their own commands and
// are not part of this body. When isShowInsertBank is set, the account goes out in
// CS_CMD_INSERT_BANK.
struct SC_CMD_QUERY_BANK_body {
  bool result = false;
  std::string errmsg;
  bool isShowInsertBank = false;  ///< a bank account must be registered first
  QUILL_FIELDS(result, errmsg, isShowInsertBank)
};
using SC_CMD_QUERY_BANK = Message<CMD_QUERY_BANK, SC_CMD_QUERY_BANK_body>;

/// A deposit: the accounts and the amount that the cashier proposes, and that the player sends back.
struct bankDeposit {
  // One struct serves both directions, so a member added for the proposal is also in what the
  // player returns.
  bankInfo yourBank;
  bankInfo transToBan;
  std::string date;
  std::int64_t depositAmount = 0;
  QUILL_FIELDS(yourBank, transToBan, date, depositAmount)
};

using SC_CMD_QUERY_BANK_DEPOSIT_body = bankDeposit;
using SC_CMD_QUERY_BANK_DEPOSIT = Message<CMD_QUERY_BANK_DEPOSIT, SC_CMD_QUERY_BANK_DEPOSIT_body>;

// Unlike a deposit, a withdrawal has a separate struct for the way back:
// CS_CMD_DOING_BANK_WITHDRAW_body has the same members except balance.
struct SC_CMD_QUERY_BANK_WITHDRAW_body {
  bankInfo bank;
  std::int64_t balance = 0;
  std::int64_t withdrawAmount = 0;
  std::string password;
  QUILL_FIELDS(bank, balance, withdrawAmount, password)
};
using SC_CMD_QUERY_BANK_WITHDRAW = Message<CMD_QUERY_BANK_WITHDRAW, SC_CMD_QUERY_BANK_WITHDRAW_body>;

// All text, the amount included, so it has to be parsed before any arithmetic; bankBonusRow holds
// its amounts as integers.
struct bankStatusTran {
  std::string time;
  std::string nominal;  ///< the amount
  std::string ket;      ///< deposit or withdrawal
  std::string status;
  QUILL_FIELDS(time, nominal, ket, status)
};

// There is no result or errmsg here, unlike in the bonus reply.
struct SC_CMD_QUERY_BANK_STATUS_body {
  std::vector<bankStatusTran> trans;
  QUILL_FIELDS(trans)
};
using SC_CMD_QUERY_BANK_STATUS = Message<CMD_QUERY_BANK_STATUS, SC_CMD_QUERY_BANK_STATUS_body>;

struct bankBonusRow {
  std::string time;
  std::int64_t amount = 0;
  std::int64_t bonus = 0;
  QUILL_FIELDS(time, amount, bonus)
};

using CS_CMD_QUERY_BANK_BONUS = BareMessage<CMD_QUERY_BANK_BONUS>;

struct SC_CMD_QUERY_BANK_BONUS_body {
  bool result = false;
  std::string errmsg;
  std::vector<bankBonusRow> bonus;
  QUILL_FIELDS(result, errmsg, bonus)
};
using SC_CMD_QUERY_BANK_BONUS = Message<CMD_QUERY_BANK_BONUS, SC_CMD_QUERY_BANK_BONUS_body>;

// The account sits one level down, under bank. Making the body an alias of bankInfo would drop
// that level and change the message.
struct CS_CMD_INSERT_BANK_body {
  bankInfo bank;
  QUILL_FIELDS(bank)
};
using CS_CMD_INSERT_BANK = Message<CMD_INSERT_BANK, CS_CMD_INSERT_BANK_body>;

using SC_CMD_INSERT_BANK_body = ResultBody;
using SC_CMD_INSERT_BANK = Message<CMD_INSERT_BANK, SC_CMD_INSERT_BANK_body>;

using CS_CMD_DOING_BANK_DEPOSIT_body = bankDeposit;
using CS_CMD_DOING_BANK_DEPOSIT = Message<CMD_DOING_BANK_DEPOSIT, CS_CMD_DOING_BANK_DEPOSIT_body>;

/// The cashier's answer to a deposit or a withdrawal.
struct bankDone {
  bool result = false;
  std::string errmsg;
  // Starts at 0 and is not optional, so look at result before taking a 0 for an empty balance.
  std::int64_t playerJetton = 0;  ///< the balance
  QUILL_FIELDS(result, errmsg, playerJetton)
};

using SC_CMD_DOING_BANK_DEPOSIT_body = bankDone;
using SC_CMD_DOING_BANK_DEPOSIT = Message<CMD_DOING_BANK_DEPOSIT, SC_CMD_DOING_BANK_DEPOSIT_body>;

struct CS_CMD_DOING_BANK_WITHDRAW_body {
  bankInfo bank;
  std::int64_t withdrawAmount = 0;
  std::string password;
  QUILL_FIELDS(bank, withdrawAmount, password)
};
using CS_CMD_DOING_BANK_WITHDRAW = Message<CMD_DOING_BANK_WTIHDRAW, CS_CMD_DOING_BANK_WITHDRAW_body>;

using SC_CMD_DOING_BANK_WITHDRAW_body = bankDone;
using SC_CMD_DOING_BANK_WITHDRAW = Message<CMD_DOING_BANK_WTIHDRAW, SC_CMD_DOING_BANK_WITHDRAW_body>;

// The reply does not repeat ruleType, so whoever asks has to remember which rule the content
// belongs to.
struct CS_CMD_BANK_RULE_body {
  int ruleType = 0;
  QUILL_FIELDS(ruleType)
};
using CS_CMD_BANK_RULE = Message<CMD_QUERY_BANK_RULES, CS_CMD_BANK_RULE_body>;

struct SC_CMD_BANK_RULE_body {
  bool result = false;
  std::string content;
  std::string errmsg;
  QUILL_FIELDS(result, content, errmsg)
};
using SC_CMD_BANK_RULE = Message<CMD_QUERY_BANK_RULES, SC_CMD_BANK_RULE_body>;

// One command serves both texts, and this flag picks between rules and news.
struct CS_CMD_RULES_NEWS_body {
  bool isRules = false;
  QUILL_FIELDS(isRules)
};
using CS_CMD_RULES_NEWS = Message<CMD_QUERY_RULES_NEWS, CS_CMD_RULES_NEWS_body>;

struct SC_CMD_RULES_NEWS_body {
  bool result = false;
  // Repeats the flag of the request, so the receiver can tell which text came without remembering
  // what it asked for.
  bool isRules = false;
  std::string content;
  std::string errmsg;
  QUILL_FIELDS(result, isRules, content, errmsg)
};
using SC_CMD_RULES_NEWS = Message<CMD_QUERY_RULES_NEWS, SC_CMD_RULES_NEWS_body>;

/// One day's deposits, withdrawals and win or loss, as decimal texts.
struct transAllInfo {
  std::string transdate;
  std::string dep;
  std::string wd;
  std::string wl;
  QUILL_FIELDS(transdate, dep, wd, wl)
};

using CS_CMD_QUERY_TRANS_ALL = BareMessage<CMD_QUERY_TRANS_ALL>;

// The request is a bare command without dates or a page, so the server decides which days are
// listed.
struct SC_CMD_QUERY_TRANS_ALL_body {
  bool result = false;
  std::string errmsg;
  std::vector<transAllInfo> info;
  QUILL_FIELDS(result, errmsg, info)
};
using SC_CMD_QUERY_TRANS_ALL = Message<CMD_QUERY_TRANS_ALL, SC_CMD_QUERY_TRANS_ALL_body>;

// Every member is text, even the amounts and the chair. Parse before comparing or sorting: as
// text, "900" comes after "1000".
struct transWinLoseInfo {
  std::string time;
  std::string category;
  std::string before;
  std::string change;
  std::string after;
  std::string refStr;  ///< starts with "QQ" for domino and "MM" for seven-card poker
  std::string chair;
  std::string table;
  std::string periode;
  std::string card;
  QUILL_FIELDS(time, category, before, change, after, refStr, chair, table, periode, card)
};

struct CS_CMD_QUERY_TRANS_WINLOSE_body {
  std::string queryDate;
  // The initial 0 lies below the first page, so set it before sending.
  int hal = 0;  ///< the page, from 1
  QUILL_FIELDS(queryDate, hal)
};
using CS_CMD_QUERY_TRANS_WINLOSE = Message<CMD_QUERY_TRANS_WINLOSE, CS_CMD_QUERY_TRANS_WINLOSE_body>;

// Repeats queryDate and hal, so a reply can be matched with the page it belongs to, for example
// when the player has turned from page 1 to page 2 in the meantime. The rows are in a PackedList,
// not in the vector that the daily totals use.
struct SC_CMD_QUERY_TRANS_WINLOSE_body {
  bool result = false;
  std::string errmsg;
  PackedList<transWinLoseInfo> info;
  int hal = 0;
  int totalrec = 0;
  std::string queryDate;
  QUILL_FIELDS(result, errmsg, info, hal, totalrec, queryDate)
};
using SC_CMD_QUERY_TRANS_WINLOSE = Message<CMD_QUERY_TRANS_WINLOSE, SC_CMD_QUERY_TRANS_WINLOSE_body>;

struct CS_CMD_QUERY_MAILBOX_body {
  bool isInBox = false;
  QUILL_FIELDS(isInBox)
};
using CS_CMD_QUERY_MAILBOX = Message<CMD_QUERY_MAILBOX, CS_CMD_QUERY_MAILBOX_body>;

// isInBox repeats the request's flag, so the receiver knows which of the two boxes mailList
// belongs to.
struct SC_CMD_QUERY_MAILBOX_body {
  bool isInBox = false;
  MailList mailList;
  QUILL_FIELDS(isInBox, mailList)
};
using SC_CMD_QUERY_MAILBOX = Message<CMD_QUERY_MAILBOX, SC_CMD_QUERY_MAILBOX_body>;

struct CS_CMD_READ_MAIL_body {
  std::string mailId;
  // The initial value is the deleting one: a body with only mailId filled in asks for deletion, so
  // set this to true for reading.
  bool isRead = false;  ///< false deletes the mail
  QUILL_FIELDS(mailId, isRead)
};
using CS_CMD_READ_MAIL = Message<CMD_READ_MAIL, CS_CMD_READ_MAIL_body>;

// Repeats mailId and isRead, so the receiver can mark or remove the right mail from the reply
// alone.
struct SC_CMD_READ_MAIL_body {
  bool result = false;
  std::string mailId;
  bool isRead = false;
  std::string errmsg;
  QUILL_FIELDS(result, mailId, isRead, errmsg)
};
using SC_CMD_READ_MAIL = Message<CMD_READ_MAIL, SC_CMD_READ_MAIL_body>;

// Names no recipient, so the player cannot choose one.
struct CS_CMD_SEND_MAIL_body {
  std::string title;
  std::string message;
  QUILL_FIELDS(title, message)
};
using CS_CMD_SEND_MAIL = Message<CMD_SEND_MAIL, CS_CMD_SEND_MAIL_body>;

using SC_CMD_SEND_MAIL_body = ResultBody;
using SC_CMD_SEND_MAIL = Message<CMD_SEND_MAIL, SC_CMD_SEND_MAIL_body>;

using CS_SUBS_QUERY_MAIL_ISREAD = BareMessage<CMD_LOBBY_QUERY_MAIL_ISREAD>;

// Flat: the members stand beside cmd. Turning this into a Message would move them under body and
// change the layout.
struct SC_SUBS_QUERY_MAIL_ISREAD {
  int cmd = CMD_LOBBY_QUERY_MAIL_ISREAD;
  bool isHaveUnreadMail = false;
  int unreadMailCount = 0;
  QUILL_FIELDS(cmd, isHaveUnreadMail, unreadMailCount)
};

// Gives the purchase but no amount; the chips credited come back as addMoney.
struct CS_SUBS_ADD_CHIPS {
  int cmd = CMD_ADD_CHIPS;
  std::string productId;
  std::string receipt;
  std::string transactionID;
  QUILL_FIELDS(cmd, productId, receipt, transactionID)
};

struct SC_SUBS_ADD_CHIPS {
  int cmd = CMD_ADD_CHIPS;
  std::int64_t addMoney = 0;
  // Test it before reading: an empty value is not a balance of 0.
  std::optional<std::int64_t> balance;  ///< empty when the reply carries none
  QUILL_FIELDS(cmd, addMoney, balance)
};

struct CS_OPEN_INPUT_MONEY {
  int cmd = CMD_OPEN_INPUT_MONEY;
  std::string gameid;
  // The initial 0 does not mean "no seat", so -1 has to be set explicitly.
  int sitNum = 0;  ///< -1 when no seat was chosen
  QUILL_FIELDS(cmd, gameid, sitNum)
};

using CS_SUBS_LOBBY_WORD_7POKER = BareMessage<CMD_LOBBY_WORD_7POKER>;

struct SC_SUBS_LOBBY_WORD_7POKER {
  int cmd = CMD_LOBBY_WORD_7POKER;
  std::string word;
  QUILL_FIELDS(cmd, word)
};

}  // namespace quill::ClientProto
