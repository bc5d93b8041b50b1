/*
 * Declares shapes for creating, joining and dismissing rooms, for game records, the shop, agents
 * and phone sign-up, again as bodies tied to their commands by aliases. RoomDetail, built on the
 * RoomMember of client_rooms.h, is shared by the create, join and current-room replies. The
 * aliases still occupy their command numbers, so look here before giving one of those another
 * meaning. client_proto.h includes these declarations, so they have to keep compiling when
 * RoomMember or the message templates change.
 */
#pragma once

// Messages of the lobby protocol that this client neither sends nor handles.

#include "net/protocol/client_rooms.h"

namespace quill::ClientProto {

// Describes a whole room and its members. The members are in a plain vector here, whereas
// SC_CMD_ROOM_ENTER_body keeps them in ChairRows, so the two lists are different types.
struct RoomDetail {
  std::vector<RoomMember> memberlist;
  std::string ownerid;
  std::string gameid;
  std::string roomid;
  int playercount = 0;
  int gamecount = 0;
  std::string privaterule;
  bool isstarted = false;
  // A PayWay; the initial 0 is Pay_RoomOwner.
  int payWay = 0;
  QUILL_FIELDS(memberlist, ownerid, gameid, roomid, playercount, gamecount, privaterule, isstarted, payWay)
};

// mode corresponds to enGameMode and payWay to PayWay. The initial 0 is a valid value in both, so
// a forgotten field looks like a deliberate choice. RoomDetail gives back the other settings but
// not mode.
struct CS_CMD_CREATE_ROOM_body {
  std::string gameid;
  int mode = 0;
  int gamecount = 0;
  int playercount = 0;
  int payWay = 0;
  std::string privaterule;
  QUILL_FIELDS(gameid, mode, gamecount, playercount, payWay, privaterule)
};
using CS_CMD_CREATE_ROOM = Message<CMD_CREATE_ROOM, CS_CMD_CREATE_ROOM_body>;

struct SC_CMD_CREATE_ROOM_body {
  bool result = false;
  RoomDetail roominfo;
  // Named error, not errmsg, so ResultBody cannot stand in for the result and reason of this
  // reply.
  std::string error;
  QUILL_FIELDS(result, roominfo, error)
};
using SC_CMD_CREATE_ROOM = Message<CMD_CREATE_ROOM, SC_CMD_CREATE_ROOM_body>;

// The room id alone is enough to ask; the game comes back in roominfo.gameid.
struct CS_CMD_JOIN_ROOM_body {
  std::string roomid;
  QUILL_FIELDS(roomid)
};
using CS_CMD_JOIN_ROOM = Message<CMD_JOIN_ROOM, CS_CMD_JOIN_ROOM_body>;

// The reply to creating a room plus bInGame; a change to the shared part probably belongs in both.
struct SC_CMD_JOIN_ROOM_body {
  bool result = false;
  RoomDetail roominfo;
  std::string error;
  bool bInGame = false;
  QUILL_FIELDS(result, roominfo, error, bInGame)
};
using SC_CMD_JOIN_ROOM = Message<CMD_JOIN_ROOM, SC_CMD_JOIN_ROOM_body>;

using CS_CMD_GAME_REAY = BareMessage<CMD_GAME_REAY>;

// The request is a bare command, so userid is what says which player the reply is about.
struct SC_CMD_GAME_REAY_body {
  bool result = false;
  std::string userid;
  std::string error;
  QUILL_FIELDS(result, userid, error)
};
using SC_CMD_GAME_REAY = Message<CMD_GAME_REAY, SC_CMD_GAME_REAY_body>;

using CS_CMD_LEAVE_ROOM = BareMessage<CMD_LEAVE_ROOM>;

// Has no result flag, so error is the only member that can report a failure.
struct SC_CMD_LEAVE_ROOM_body {
  std::string userid;
  std::string error;
  int remain = 0;
  QUILL_FIELDS(userid, error, remain)
};
using SC_CMD_LEAVE_ROOM = Message<CMD_LEAVE_ROOM, SC_CMD_LEAVE_ROOM_body>;

// Only the text, without the gameid and subcmd that CS_CMD_GAME_MESSAGE has, so the receiver must
// already know which game it is for.
struct SC_CMD_GAME_START_body {
  std::string privatedata;
  QUILL_FIELDS(privatedata)
};
using SC_CMD_GAME_START = Message<CMD_GAME_START, SC_CMD_GAME_START_body>;

// Has the same shape as the body of CMD_GAME_START, so only the command tells the two apart.
struct SC_CMD_GAME_SENDSCENE_body {
  std::string privatedata;
  QUILL_FIELDS(privatedata)
};
using SC_CMD_GAME_SENDSCENE = Message<CMD_GAME_SENDSCENE, SC_CMD_GAME_SENDSCENE_body>;

// The list has room for several rooms. Both members start out saying that there is none: false and
// an empty list.
struct SC_CMD_NOTIFY_CURROOM_body {
  bool existroom = false;
  std::vector<RoomDetail> roomlist;
  QUILL_FIELDS(existroom, roomlist)
};
using SC_CMD_NOTIFY_CURROOM = Message<CMD_NOTIFY_CURROOM, SC_CMD_NOTIFY_CURROOM_body>;

// One choice on offer: a number of games and what they cost together as a pair, so neither value
// means much alone.
struct GameConfigInfo {
  int gamecount = 0;
  std::int64_t cost = 0;
  QUILL_FIELDS(gamecount, cost)
};

struct CS_CMD_QUERY_GAMECONFIG_body {
  std::string gameid;
  int mode = 0;
  QUILL_FIELDS(gameid, mode)
};
using CS_CMD_QUERY_GAMECONFIG = Message<CMD_QUERY_GAMECONFIG, CS_CMD_QUERY_GAMECONFIG_body>;

// Repeats gameid but not the mode asked about, so the sender has to remember the mode if it asks
// for more than one.
struct SC_CMD_QUERY_GAMECONFIG_body {
  std::string gameid;
  bool result = false;
  int minplayercnt = 0;
  int maxplayercnt = 0;
  std::vector<GameConfigInfo> configList;
  std::string errmsg;
  QUILL_FIELDS(gameid, result, minplayercnt, maxplayercnt, configList, errmsg)
};
using SC_CMD_QUERY_GAMECONFIG = Message<CMD_QUERY_GAMECONFIG, SC_CMD_QUERY_GAMECONFIG_body>;

struct SC_CMD_PLAYER_OFFLINE_body {
  std::string userid;
  QUILL_FIELDS(userid)
};
using SC_CMD_PLAYER_OFFLINE = Message<CMD_PLAYER_OFFLINE, SC_CMD_PLAYER_OFFLINE_body>;

// chooseState holds an enChoose: 1 agrees, 2 refuses, 3 has yet to answer. The initial 0 is none
// of these.
struct LeaveChoose {
  std::string userid;
  int chooseState = 0;
  QUILL_FIELDS(userid, chooseState)
};

// An answer is only yes or no, so a bool is enough here; the reply needs enChoose because a player
// may not have answered yet.
struct CS_CMD_DISMISS_ROOM_AGREE_body {
  bool bAgree = false;
  QUILL_FIELDS(bAgree)
};
using CS_CMD_DISMISS_ROOM_AGREE = Message<CMD_DISMISS_ROOM_AGREE, CS_CMD_DISMISS_ROOM_AGREE_body>;

// Shows the state of the vote. With one player in favour and two still to answer, the states in
// chooseList are 1, 3 and 3.
struct SC_CMD_DISMISS_ROOM_AGREE_body {
  std::vector<LeaveChoose> chooseList;
  int remaindSec = 0;
  std::string applyUserId;
  QUILL_FIELDS(chooseList, remaindSec, applyUserId)
};
using SC_CMD_DISMISS_ROOM_AGREE = Message<CMD_DISMISS_ROOM_AGREE, SC_CMD_DISMISS_ROOM_AGREE_body>;

// Names no room, so the receiver has to apply it to the room it is in.
struct SC_CMD_ROOM_DISMISS_body {
  bool result = false;
  QUILL_FIELDS(result)
};
using SC_CMD_ROOM_DISMISS = Message<CMD_ROOM_DISMISS, SC_CMD_ROOM_DISMISS_body>;

using CS_CMD_AGENT_QUERY = BareMessage<CMD_AGENT_QUERY>;

struct SC_CMD_AGENT_QUERY_body {
  std::string content;
  QUILL_FIELDS(content)
};
using SC_CMD_AGENT_QUERY = Message<CMD_AGENT_QUERY, SC_CMD_AGENT_QUERY_body>;

struct CS_CMD_AGENT_CODE_body {
  std::string agentCode;
  QUILL_FIELDS(agentCode)
};
using CS_CMD_AGENT_CODE = Message<CMD_AGENT_CODE, CS_CMD_AGENT_CODE_body>;

using SC_CMD_AGENT_CODE_body = ResultBody;
using SC_CMD_AGENT_CODE = Message<CMD_AGENT_CODE, SC_CMD_AGENT_CODE_body>;

// Identifies the player by name only, so two players with the same name cannot be told apart
// within a record.
struct GameRecordPlayerScore {
  std::string playerName;
  std::int64_t score = 0;
  QUILL_FIELDS(playerName, score)
};

// isWin is one flag for the whole record; the individual results are in scoreList.
struct GameRecordItem {
  std::string roomid;
  std::string time;
  std::vector<GameRecordPlayerScore> scoreList;
  bool isWin = false;
  QUILL_FIELDS(roomid, time, scoreList, isWin)
};

// Also serves as the reply body through an alias, so changing a member here changes the message
// too.
struct GameRecordSaveDB {
  std::vector<GameRecordItem> recordList;
  QUILL_FIELDS(recordList)
};

struct CS_CMD_QUERY_GAMERECORD_body {
  // A number here, while GameIdBody holds the id as text: the game with the id "4" is 4 in this
  // request.
  int gameid = 0;
  QUILL_FIELDS(gameid)
};
using CS_CMD_QUERY_GAMERECORD = Message<CMD_QUERY_GAMERECORD, CS_CMD_QUERY_GAMERECORD_body>;

using SC_CMD_QUERY_GAMERECORD_body = GameRecordSaveDB;
using SC_CMD_QUERY_GAMERECORD = Message<CMD_QUERY_GAMERECORD, SC_CMD_QUERY_GAMERECORD_body>;

// Carries both prices, so the discounted one need not be computed from the other.
struct ShopConfigItem {
  int itemID = 0;
  std::string itemSubject;
  std::string itemText;
  std::int64_t price = 0;
  std::int64_t discountprice = 0;
  std::string addtionText;
  QUILL_FIELDS(itemID, itemSubject, itemText, price, discountprice, addtionText)
};

using CS_CMD_QUERY_SHOP = BareMessage<CMD_QUERY_SHOP>;

struct SC_CMD_QUERY_SHOP_body {
  // One flag for the whole reply, not for each item.
  bool isPayed = false;
  std::vector<ShopConfigItem> itemList;
  QUILL_FIELDS(isPayed, itemList)
};
using SC_CMD_QUERY_SHOP = Message<CMD_QUERY_SHOP, SC_CMD_QUERY_SHOP_body>;

// Refers to the itemID of a ShopConfigItem; note the different spelling of the member.
struct CS_CMD_GENERATE_ORDER_body {
  int itemId = 0;
  QUILL_FIELDS(itemId)
};
using CS_CMD_GENERATE_ORDER = Message<CMD_GENERATE_ORDER, CS_CMD_GENERATE_ORDER_body>;

// Repeats itemId, so that orderID can be matched with the item it was made for.
struct SC_CMD_GENERATE_ORDER_body {
  int itemId = 0;
  std::string orderID;
  QUILL_FIELDS(itemId, orderID)
};
using SC_CMD_GENERATE_ORDER = Message<CMD_GENERATE_ORDER, SC_CMD_GENERATE_ORDER_body>;

using CS_CMD_REFRESH_ASSET = BareMessage<CMD_REFRESH_ASSET>;

struct SC_CMD_REFRESH_ASSET_body {
  int viptime = 0;
  int roomcard = 0;
  QUILL_FIELDS(viptime, roomcard)
};
using SC_CMD_REFRESH_ASSET = Message<CMD_REFRESH_ASSET, SC_CMD_REFRESH_ASSET_body>;

// Both parts are text, so a leading zero or a plus sign is kept.
struct CS_CMD_PHONE_REQ_AUTHCODE_body {
  std::string countryCode;
  std::string phoneNum;
  QUILL_FIELDS(countryCode, phoneNum)
};
using CS_CMD_PHONE_REQ_AUTHCODE = Message<CMD_PHONE_REQ_AUTHCODE, CS_CMD_PHONE_REQ_AUTHCODE_body>;

struct SC_CMD_PHONE_REQ_AUTHCODE_body {
  bool result = false;
  QUILL_FIELDS(result)
};
using SC_CMD_PHONE_REQ_AUTHCODE = Message<CMD_PHONE_REQ_AUTHCODE, SC_CMD_PHONE_REQ_AUTHCODE_body>;

// Follows CS_CMD_PHONE_REQ_AUTHCODE and repeats its number in the same two parts, so the code and
// the number travel together.
struct CS_CMD_PHONE_AUTH_body {
  std::string countryCode;
  std::string phoneNum;
  std::string authCode;
  std::string nickName;
  std::string passwd;
  QUILL_FIELDS(countryCode, phoneNum, authCode, nickName, passwd)
};
using CS_CMD_PHONE_AUTH = Message<CMD_PHONE_AUTH, CS_CMD_PHONE_AUTH_body>;

struct SC_CMD_PHONE_AUTH_body {
  bool result = false;
  std::string account;
  QUILL_FIELDS(result, account)
};
using SC_CMD_PHONE_AUTH = Message<CMD_PHONE_AUTH, SC_CMD_PHONE_AUTH_body>;

struct CS_CMD_AGENT_QUERYLOG_body {
  std::string url;
  QUILL_FIELDS(url)
};
using CS_CMD_AGENT_QUERYLOG = Message<CMD_AGENT_QUERYLOG, CS_CMD_AGENT_QUERYLOG_body>;

struct SC_CMD_AGENT_QUERYLOG_body {
  bool result = false;
  std::string logurl;
  QUILL_FIELDS(result, logurl)
};
using SC_CMD_AGENT_QUERYLOG = Message<CMD_AGENT_QUERYLOG, SC_CMD_AGENT_QUERYLOG_body>;

using CS_CMD_DEPOSIT = BareMessage<CMD_DEPOSIT>;

struct SC_CMD_ROOM_KICKPLAYER_body {
  std::string userid;
  QUILL_FIELDS(userid)
};
using SC_CMD_ROOM_KICKPLAYER = Message<CMD_ROOM_KICKPLAYER, SC_CMD_ROOM_KICKPLAYER_body>;

using SC_CMD_JACKPOT_BUY_FALSE = BareMessage<CMD_JACKPOT_BUY_FALSE>;

struct CS_GET_WEBURL_LOGO_URL {
  int cmd = CMD_GET_WERURL_LOGO_URL;
  std::string appid;
  std::string weburl;
  // The braces set it to 0, which is no enLanguageType, so a language has to be chosen before
  // sending.
  enLanguageType language{};
  QUILL_FIELDS(cmd, appid, weburl, language)
};

// Repeats weburl from the request, so that url can be matched with the address asked about. The
// outcome is in isOk and errorMsg, not in result and errmsg.
struct SC_GET_WEBURL_LOGO_URL {
  int cmd = CMD_GET_WERURL_LOGO_URL;
  bool isOk = false;
  std::string weburl;
  std::string url;
  std::string errorMsg;
  QUILL_FIELDS(cmd, isOk, weburl, url, errorMsg)
};

using CS_SUBS_LEAVE_ROULETTE_LOBBY = BareMessage<CMD_LEAVE_ROULETTE_LOBBY>;

// Flat, like the logo reply. The room id is an int here, whereas RoomDetail and FixRoomInfo hold
// theirs as text.
struct SC_SUBS_LEAVE_ROULETTE_LOBBY {
  int cmd = CMD_LEAVE_ROULETTE_LOBBY;
  bool isOk = false;
  int inRoomId = 0;
  std::int64_t blindMin = 0;
  std::int64_t blindMax = 0;
  int roomType = 0;
  QUILL_FIELDS(cmd, isOk, inRoomId, blindMin, blindMax, roomType)
};

}  // namespace quill::ClientProto
