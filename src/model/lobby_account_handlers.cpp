// LobbyManager: the answers about the session, the profile, the balance, the cashier and mail.

#include "core/page.h"
#include "core/strings.h"
#include "model/game_manager.h"
#include "model/lobby_manager.h"
#include "model/login_manager.h"
#include "model/relay.h"

namespace quill {
namespace {

using namespace ClientProto;

std::string GetText(enLanguage id) { return LocManager::GetInstance().GetText(id); }

// An unreadable reply returns before SetReconnectBack, so it changes nothing here. A readable one
// either resumes the session, keeping or leaving the table, or ends it and falls back to the login
// page.
void HandReloginEvent(const JsonMessage& message) {
  LogError("HandReloginEvent");
  // An answer that cannot be read is none: the wait for it runs out, and leads to the login page.
  const auto reply = message.Parse<SC_CMD_RECONNECT_LOGIN>();
  if (!reply) return;
  // Called for a refusal as well as for a success, since either one is an answer; the result is
  // looked at only afterwards.
  NetworkManager::SetReconnectBack();
  const bool isAtTable = CStateMachine::IsIn(kStateGame);
  if (isAtTable) UGUITools::Pop(UGUITools::S_NETWORKPAGE);

  LoginManager& login = LoginManager::GetInstance();
  if (reply->body.result) {
    // At a table, isBindServer decides whether the client may stay there: false sends it home,
    // true leaves the state alone. Away from a table the flag has no effect.
    if (isAtTable && !reply->body.isBindServer) CStateMachine::ChangeState(kStateHome);
    login.OnSessionResumed();
    login.onSignedIn();
  } else {
    // A server that has restarted knows the session no more.
    login.EndSession();
    NetworkManager::FallBackToLogin();
  }
}

void HandReloginKick(const SC_CMD_KICK_RELOGIN& kick) {
  LogError("HandReloginKick");
  // Ended at once: what follows in this frame may not take the client back to the lobby.
  LoginManager::GetInstance().EndSession();
  // On the login page already: the session has still been ended above, but the reason text and the
  // state stay as they are.
  if (CStateMachine::IsIn(kStateLogin)) return;
  std::string& shown = LoginManager::GetInstance().mBackLoginReason;
  // The number wins when both are given: reason 12 with a reasonStr shows text 12. The string
  // counts only when reason is 0 or less, and with neither the earlier text stays.
  if (kick.reason > 0) {
    shown = GetText(static_cast<enLanguage>(kick.reason));
  } else if (!kick.reasonStr.empty()) {
    shown = GameManager::GetLocalTextByReason(kick.reasonStr);
  }
  // Changed last, so that the reason is stored before the login state can start.
  CStateMachine::ChangeState(kStateLogin);
}

// The pointer to member lets the icon and the name share one path. Without an account nothing is
// written and no event goes out.
void ChangeProfile(std::string AccountBaseInfo::*field, const std::string& value) {
  AccountBaseInfo* account = LoginManager::GetInstance().GetAccountBaseInfo();
  if (!account) return;
  account->*field = value;
  // Raised after the write, so that a listener which reads the account finds the new value.
  RaiseEvent(EVENT_CMD_CHANGE_HEAD);
}

void HandChangeHeadEvent(const JsonMessage& message) {
  // This takes down the page that SendChangeHead put up. It comes before the parse, so that an
  // unreadable reply cannot leave the player behind it.
  UGUITools::Pop(UGUITools::S_NETWORKPAGE);
  const auto reply = message.Parse<SC_CMD_CHANGE_HEAD>();
  if (reply) ChangeProfile(&AccountBaseInfo::icon, reply->body.headicon);
}

void HandChangeNickNameEvent(const JsonMessage& message) {
  UGUITools::Pop(UGUITools::S_WAITPAGE);
  const auto reply = message.Parse<SC_CMD_CHANGE_NICKNAME>();
  if (!reply) return;
  // A refused name ends here: the account keeps the old one and no event is raised.
  if (!reply->body.result) return ShowTips(GetText(enLanguage::KEY_NICKNAME_ALREADY_EXIST));
  ChangeProfile(&AccountBaseInfo::name, reply->body.nickName);
}

void HandChangePasswordEvent(const JsonMessage& message) {
  UGUITools::Pop(UGUITools::S_WAITPAGE);
  const auto reply = message.Parse<SC_CMD_CHANGE_PASSWD>();
  if (!reply) return;
  // A refusal returns before the pop of the profile page below, so that page stays open under the
  // tip.
  if (!reply->body.result)
    return ShowTips(GetText(enLanguage::KEY_PROFILE_CHANGE_PASSWORD_FAIL) + Isolate(reply->body.errmsg));
  ShowTips(GetText(enLanguage::KEY_PROFILE_CHANGE_PASSWORD_OK));
  UGUITools::Pop(UGUITools::S_PRPFILEPAGE());
}

void HandCheckBalanceEvent(const SC_CMD_CHECK_BALANCE& reply) {
  // A missing balance differs from a balance of 0: the first leaves the coins as they are and
  // raises nothing, the second is stored like any other amount.
  if (!reply.body.balance) return LogError("Dropped a balance reply without a balance");
  LoginManager::GetInstance().SetMyCoin(*reply.body.balance);
  LogError("balanceGet:{}", *reply.body.balance);
  RaiseEvent(EVENT_CMD_CHANGE_HEAD_CHIPS);
}

}  // namespace

// AddListerner hands over the raw message, which the profile handlers need because they close
// their busy page before they parse. Listen hands over the finished record.
void LobbyManager::AddAccountListeners() {
  NetworkManager::AddListerner<SC_CMD_RECONNECT_LOGIN>(CMD_RECONNECT_LOGIN, this, HandReloginEvent);
  NetworkManager::Listen<SC_CMD_KICK_RELOGIN>(this, HandReloginKick);
  NetworkManager::AddListerner<SC_CMD_CHANGE_HEAD>(CMD_CHANGE_HEAD, this, HandChangeHeadEvent);
  NetworkManager::AddListerner<SC_CMD_CHANGE_NICKNAME>(CMD_CHANGE_NICKNAME, this, HandChangeNickNameEvent);
  NetworkManager::AddListerner<SC_CMD_CHANGE_PASSWD>(CMD_CHANGE_PASSWD, this, HandChangePasswordEvent);
  NetworkManager::Listen<SC_CMD_CHECK_BALANCE>(this, HandCheckBalanceEvent);
  NetworkManager::Listen<SC_SUBS_ADD_CHIPS>(this, &LobbyManager::HandleStoreBuyEvent);

  // Each Relay ties an event to one field of its args. Several answers share an event and differ
  // by field, so the same field name under the query and the doing event belongs to two different
  // types.
  Relay(this, EVENT_CMD_QUEYR_BANK_MSG, &EventArgs_QueryBank::mQueryBank);
  Relay(this, EVENT_CMD_QUEYR_BANK_MSG, &EventArgs_QueryBank::mBankDesposit);
  Relay(this, EVENT_CMD_QUEYR_BANK_MSG, &EventArgs_QueryBank::mBankWithDraw);
  Relay(this, EVENT_CMD_QUEYR_BANK_MSG, &EventArgs_QueryBank::mBankHistory);
  Relay(this, EVENT_CMD_QUEYR_BANK_MSG, &EventArgs_QueryBank::mBankBonus);
  Relay(this, EVENT_CMD_DOING_BANK_MSG, &EventArgs_DoingBank::mInsertBank);
  Relay(this, EVENT_CMD_DOING_BANK_MSG, &EventArgs_DoingBank::mBankDesposit);
  Relay(this, EVENT_CMD_DOING_BANK_MSG, &EventArgs_DoingBank::mBankWithDraw);
  Relay(this, EVENT_CMD_QUERY_TRANS_MSG, &EventArgs_QueryTrans::mQueryTrans);
  Relay(this, EVENT_CMD_QUERY_TRANS_MSG, &EventArgs_QueryTrans::mTransWinlos);
  Relay(this, EVENT_CMD_QUERY_MAIL_ISREAD, &EventArgs_MailIsRead::mMailIsRead);
  Relay(this, EVENT_CMD_QUERY_BANK_RULES, &EventArgs_BankRule::m_BankRule);
}

void LobbyManager::HandleStoreBuyEvent(const SC_SUBS_ADD_CHIPS& credit) {
  // A credit without a balance keeps the old coins, yet the signal, the page change and the box
  // below still follow.
  if (credit.balance) {
    LoginManager::GetInstance().SetMyCoin(*credit.balance);
    // Raised now, since the box has ways to close that call nobody back.
    RaiseEvent(EVENT_CMD_CHANGE_HEAD_CHIPS);
  }
  // Comes after SetMyCoin, because the signal promises its listeners that the balance is set.
  onStoreCredit(credit);
  UGUITools::Pop(UGUITools::S_BANKPAGE());
  ShowClosingBox(enMessageBoxType_OK, "Purchase Success",
                 fmt::format("Purchase {0} success.", MoneyConvert::GetThousandsSeparator(credit.addMoney)));
}

}  // namespace quill
