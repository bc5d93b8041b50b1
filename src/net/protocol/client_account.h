/*
 * Defines the records that `NetworkManager` sends with `SendRecord` and decodes for its handlers,
 * `CS_` towards the server and `SC_` from it. Most are a body struct that `Message` joins to a
 * command number; the heartbeat, kick, advert and language records carry `cmd` beside their own
 * fields instead. Each struct names its fields a second time in `QUILL_FIELDS`, so a field that is
 * added or renamed must change in both places. A request and its reply share one command number,
 * and the direction tells them apart.
 */
#pragma once

// Signing in and out, staying connected, and the player's account.

#include "net/protocol/client_envelope.h"

namespace quill::ClientProto {

// Comes as `data` in the login reply. `SendReconnectLogin` later takes `id` and `token` from the
// signed-in account to resume the session.
struct AccountBaseInfo {
  std::string account;
  std::string name;  ///< the nickname; empty until one is chosen
  std::string id;
  std::string icon;  ///< the avatar's number; empty means 0
  int card = 0;
  int vipTime = 0;
  // 64 bits wide, since a balance above 2,147,483,647 would not fit the `int` of its neighbours.
  std::int64_t coin = 0;  ///< the balance
  std::string token;      ///< resumes the sign-in after a reconnect
  QUILL_FIELDS(account, name, id, icon, card, vipTime, coin, token)
};

// Fields that a way of signing in does not use stay at their defaults: empty, 0 or false.
struct CS_CMD_LOGIN_body {
  std::string account;
  std::string password;
  std::string accesstoken;
  std::string openid;
  int channel = 0;
  int version = 0;
  bool isLoginTwice = false;  ///< the sign-in that follows a registration
  std::string deviceToken;
  std::string media;
  std::string appId;
  enLanguageType language{};
  QUILL_FIELDS(account, password, accesstoken, openid, channel, version, isLoginTwice, deviceToken, media,
               appId, language)
};
using CS_CMD_LOGIN = Message<CMD_LOGIN, CS_CMD_LOGIN_body>;

// `result` starts false, so a record that nothing has filled does not read as a successful
// sign-in.
struct SC_CMD_LOGIN_body {
  bool result = false;
  AccountBaseInfo data;
  bool isShowCashier = false;
  std::string errmsg;  ///< "329": the client is too old, see updateUrl
  bool isShowChat = false;
  bool isShowChat_game5 = false;
  std::string updateUrl;
  std::vector<int> gameId;  ///< the games on offer; empty means all
  std::string gameDownloadUrlBase;
  bool isChips = false;  ///< the store replaces the cashier
  std::string logoUrl;
  QUILL_FIELDS(result, data, isShowCashier, errmsg, isShowChat, isShowChat_game5, updateUrl, gameId,
               gameDownloadUrlBase, isChips, logoUrl)
};
using SC_CMD_LOGIN = Message<CMD_LOGIN, SC_CMD_LOGIN_body>;

struct CS_CMD_REGISTER_body {
  std::string account;
  std::string password;
  std::string email;
  std::string phone;
  std::string media;
  // Spelled `appid` here but `appId` in the login body; they are different names to
  // `QUILL_FIELDS`.
  std::string appid;
  std::string weburl;
  bool website = false;
  enLanguageType language{};
  QUILL_FIELDS(account, password, email, phone, media, appid, weburl, website, language)
};
using CS_CMD_REGISTER = Message<CMD_REGISTER, CS_CMD_REGISTER_body>;

using SC_CMD_REGISTER_body = ResultBody;
using SC_CMD_REGISTER = Message<CMD_REGISTER, SC_CMD_REGISTER_body>;

// Shared by the game list and by each server's list. The id is text here, while the login reply
// gives its games as `int`, so comparing "1000" with 1000 needs a conversion.
struct GameDefineInfo {
  std::string gameid;
  std::string name;  ///< for the id "1000": another application's identifier, a colon, its address
  QUILL_FIELDS(gameid, name)
};

struct SC_CMD_GAMELIST_body {
  std::vector<GameDefineInfo> gamelist;
  QUILL_FIELDS(gamelist)
};
using SC_CMD_GAMELIST = Message<CMD_GAMELIST, SC_CMD_GAMELIST_body>;

struct ServerInfo {
  std::string id;
  std::string host;
  int port = 0;
  std::vector<GameDefineInfo> gamelist;
  QUILL_FIELDS(id, host, port, gamelist)
};

struct SC_CMD_SERVERLIST_body {
  std::vector<ServerInfo> serverlist;
  QUILL_FIELDS(serverlist)
};
using SC_CMD_SERVERLIST = Message<CMD_SERVERLIST, SC_CMD_SERVERLIST_body>;

struct SC_CMD_ASSET_CHG_body {
  int chgType = 0;
  // As wide as `AccountBaseInfo::coin`, so a change need not be narrowed.
  std::int64_t chgVal = 0;
  QUILL_FIELDS(chgType, chgVal)
};
using SC_CMD_ASSET_CHG = Message<CMD_ASSET_CHG, SC_CMD_ASSET_CHG_body>;

struct CS_CMD_CHANGE_HEAD_body {
  std::string headicon;
  QUILL_FIELDS(headicon)
};
using CS_CMD_CHANGE_HEAD = Message<CMD_CHANGE_HEAD, CS_CMD_CHANGE_HEAD_body>;

struct SC_CMD_CHANGE_HEAD_body {
  std::string headicon;
  QUILL_FIELDS(headicon)
};
using SC_CMD_CHANGE_HEAD = Message<CMD_CHANGE_HEAD, SC_CMD_CHANGE_HEAD_body>;

struct CS_CMD_CHANGE_PASSWD_body {
  std::string oldpasswd;
  std::string newpasswd;
  QUILL_FIELDS(oldpasswd, newpasswd)
};
using CS_CMD_CHANGE_PASSWD = Message<CMD_CHANGE_PASSWD, CS_CMD_CHANGE_PASSWD_body>;

using SC_CMD_CHANGE_PASSWD_body = ResultBody;
using SC_CMD_CHANGE_PASSWD = Message<CMD_CHANGE_PASSWD, SC_CMD_CHANGE_PASSWD_body>;

struct CS_CMD_CHANGE_NICKNAME_body {
  std::string nickName;
  QUILL_FIELDS(nickName)
};
using CS_CMD_CHANGE_NICKNAME = Message<CMD_CHANGE_NICKNAME, CS_CMD_CHANGE_NICKNAME_body>;

// Carries a name next to the result, so a handler need not remember what was asked for.
struct SC_CMD_CHANGE_NICKNAME_body {
  bool result = false;
  std::string nickName;
  QUILL_FIELDS(result, nickName)
};
using SC_CMD_CHANGE_NICKNAME = Message<CMD_CHANGE_NICKNAME, SC_CMD_CHANGE_NICKNAME_body>;

// These two stand in for a table's sequence number. -1 is also what an open table returns while it
// awaits a revert, so that value alone does not prove that no table is open.
inline constexpr int kLogicSeqAtLogin = -1000;
inline constexpr int kLogicSeqWithoutTable = -1;

// `SendHeartBeat` sets `isInRoom`, 1 in the game state and else 0, and `logicSeq`; `tstamp` goes
// out as 0.
struct CS_HEARTBEAT {
  int cmd = CMD_HEARTBEAT;
  int isInRoom = 0;
  int logicSeq = 0;  ///< the open table's, or one of the two above
  int tstamp = 0;
  QUILL_FIELDS(cmd, isInRoom, logicSeq, tstamp)
};

// The dispatch returns on this command before it looks for a handler, so one added for it would
// not run. The message still counts as received when it arrives, which is what the receive watch
// needs.
struct SC_HEARTBEAT {
  int cmd = CMD_HEARTBEAT;
  int tstamp = 0;
  QUILL_FIELDS(cmd, tstamp)
};

using CS_CMD_REVERT_GAME = BareMessage<CMD_REVERT_GAME>;

// `gameid` is the same whichever table is open; the other two stay empty when no account is signed
// in.
struct CS_CMD_RECONNECT_LOGIN_body {
  std::string gameid;
  std::string playerId;
  std::string token;
  QUILL_FIELDS(gameid, playerId, token)
};
using CS_CMD_RECONNECT_LOGIN = Message<CMD_RECONNECT_LOGIN, CS_CMD_RECONNECT_LOGIN_body>;

// The two flags answer different questions: a resumed player who sits at no table has `result`
// true and `isBindServer` false.
struct SC_CMD_RECONNECT_LOGIN_body {
  bool result = false;
  bool isBindServer = false;  ///< the player is still at a table
  std::string errmsg;
  QUILL_FIELDS(result, isBindServer, errmsg)
};
using SC_CMD_RECONNECT_LOGIN = Message<CMD_RECONNECT_LOGIN, SC_CMD_RECONNECT_LOGIN_body>;

struct SC_CMD_KICK_RELOGIN {
  int cmd = CMD_KICK_RELOGIN;
  int reason = 0;  ///< a text id when above 0
  std::string reasonStr;
  QUILL_FIELDS(cmd, reason, reasonStr)
};

using CS_CMD_CHECK_BALANCE = BareMessage<CMD_CHECK_BALANCE>;

struct SC_CMD_CHECK_BALANCE_body {
  // Optional, so that a balance of 0 stays distinct from a reply without one.
  std::optional<std::int64_t> balance;  ///< empty when the reply carries none
  QUILL_FIELDS(balance)
};
using SC_CMD_CHECK_BALANCE = Message<CMD_CHECK_BALANCE, SC_CMD_CHECK_BALANCE_body>;

using CS_CMD_LOGIN_OUT = BareMessage<CMD_LOGIN_OUT>;

struct CS_GET_URL_AD {
  int cmd = CMD_GET_URL_AD;
  std::string appId;
  std::string webUrl;
  QUILL_FIELDS(cmd, appId, webUrl)
};

struct SC_GET_URL_AD {
  int cmd = CMD_GET_URL_AD;
  bool isShow = false;
  std::string url;
  QUILL_FIELDS(cmd, isShow, url)
};

// The login and register bodies carry the language too; here it travels alone, beside `cmd`.
struct CS_LANGUAGE_CHOOSE {
  int cmd = CMD_QUERY_CHOOSE_LANGUAGE;
  enLanguageType language{};
  QUILL_FIELDS(cmd, language)
};

}  // namespace quill::ClientProto
