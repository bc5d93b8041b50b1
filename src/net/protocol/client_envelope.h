#pragma once

// The commands, the message shapes and the enumerations of the lobby protocol.

#include "net/protocol/fields.h"

namespace quill {

/// The games' ids, on the wire and as the names of their scenes.
inline constexpr char kTexasGameId[] = "4";
inline constexpr char kDominoGameId[] = "5";
inline constexpr char kSevenPokerGameId[] = "6";

constexpr bool IsKnownGame(std::string_view gameId) {
  return gameId == kTexasGameId || gameId == kDominoGameId || gameId == kSevenPokerGameId;
}

}  // namespace quill

namespace quill::ClientProto {

// The enumerations of all four protocols are unscoped, so that they compare with the int fields that carry
// them.
enum command : int {
  CMD_LOGIN = 1,
  CMD_REGISTER = 2,
  CMD_GAMELIST = 3,
  CMD_SERVERLIST = 4,
  CMD_CREATE_ROOM = 5,
  CMD_JOIN_ROOM = 6,
  CMD_GAME_REAY = 7,
  CMD_LEAVE_ROOM = 8,
  CMD_GAME_START = 9,
  CMD_GAME_SENDSCENE = 10,
  CMD_GAME_MESSAGE = 11,
  CMD_NOTIFY_CURROOM = 12,
  CMD_QUERY_GAMECONFIG = 13,
  CMD_PLAYER_OFFLINE = 14,
  CMD_DISMISS_ROOM_AGREE = 15,
  CMD_ROOM_DISMISS = 16,
  CMD_CHAT = 17,
  CMD_ASSET_CHG = 18,
  CMD_AGENT_QUERY = 19,
  CMD_AGENT_CODE = 20,
  CMD_QUERY_GAMERECORD = 21,
  CMD_QUERY_SHOP = 22,
  CMD_GENERATE_ORDER = 23,
  CMD_REFRESH_ASSET = 24,
  CMD_PHONE_REQ_AUTHCODE = 25,
  CMD_PHONE_AUTH = 26,
  CMD_MARQUEE_MSG = 27,
  CMD_QUERY_ROOMLIST = 28,
  CMD_ROOM_SITDOWN = 29,
  CMD_ROOM_STANDUP = 30,
  CMD_ROOM_ENTER = 31,
  CMD_ROOM_BACKLOBBY = 32,
  CMD_ROOM_COUNTDOWN = 33,
  CMD_AGENT_QUERYLOG = 34,
  CMD_CHANGE_HEAD = 35,
  CMD_CHANGE_PASSWD = 36,
  CMD_CHANGE_NICKNAME = 37,
  CMD_QUERY_JACKPOT = 38,
  CMD_QUERY_MAILBOX = 39,
  CMD_READ_MAIL = 40,
  CMD_DELETE_MAIL = 41,
  CMD_SEND_MAIL = 42,
  CMD_DEPOSIT = 43,
  CMD_JACKPOT_PUSH = 44,
  CMD_AUTO_SITDOWN = 45,
  CMD_QUERY_CURRENTFIXROOM = 46,
  CMD_ROOM_KICKPLAYER = 47,
  CMD_ROLLING_BROADMSG = 48,
  CMD_QUERY_GAMEHISTORY = 49,
  CMD_HEARTBEAT = 50,
  CMD_REVERT_GAME = 51,
  CMD_RECONNECT_LOGIN = 52,
  CMD_QUERY_JACKPOT_WINLIST = 53,
  CMD_JACKPOT_BUY_FALSE = 54,
  CMD_KICK_RELOGIN = 55,
  CMD_QUERY_ROOMPLAYERCOUNT = 56,
  CMD_QUERY_QUICKSEAT_INFO = 57,
  CMD_QUERY_BANK = 58,
  CMD_QUERY_BANK_STATUS = 59,
  CMD_QUERY_BANK_DEPOSIT = 60,
  CMD_QUERY_BANK_WITHDRAW = 61,
  CMD_INSERT_BANK = 62,
  CMD_DOING_BANK_DEPOSIT = 63,
  CMD_DOING_BANK_WTIHDRAW = 64,
  CMD_QUERY_BANK_BONUS = 65,
  CMD_QUERY_RULES_NEWS = 66,
  CMD_QUERY_TRANS_ALL = 67,
  CMD_QUERY_TRANS_DEPOSIT = 68,
  CMD_QUERY_TRANS_WITHDRAW = 69,
  CMD_QUERY_TRANS_WINLOSE = 70,
  CMD_CHECK_BALANCE = 81,
  CMD_LOGIN_OUT = 82,
  CMD_GET_URL_AD = 83,
  CMD_QUERY_GAMEHISTORY_POKER7 = 84,
  CMD_QUERY_GAMEHISTORY_ROULETTE = 85,
  CMD_GET_WERURL_LOGO_URL = 86,
  CMD_OPEN_INPUT_MONEY = 87,
  CMD_QUERY_TRANS_ALL_NUMBERGAME = 88,
  CMD_QUERY_TRANS_WINLOSE_NUMBERGAME = 89,
  CMD_QUERY_GAMEHISTORY_BandarDadu = 90,
  CMD_LEAVE_ROULETTE_LOBBY = 91,
  CMD_LOBBY_QUERY_MAIL_ISREAD = 92,
  CMD_LOBBY_WORD_7POKER = 93,
  CMD_ADD_CHIPS = 96,
  CMD_QUERY_BANK_RULES = 98,
  CMD_QUERY_CHOOSE_LANGUAGE = 102,
};

/// The usual shape of a message. Like the flat ones, it starts out with its own command.
template <command kCommand, class Body>
struct Message {
  int cmd = kCommand;
  Body body;
  QUILL_FIELDS(cmd, body)
};

/// A message that is its command alone.
template <command kCommand>
struct BareMessage {
  int cmd = kCommand;
  QUILL_FIELDS(cmd)
};

/// The body of a reply that says whether the request was done, and why not.
struct ResultBody {
  bool result = false;
  std::string errmsg;
  QUILL_FIELDS(result, errmsg)
};

/// The body of a request about one game.
struct GameIdBody {
  std::string gameid;
  QUILL_FIELDS(gameid)
};

struct CS_CMD_GAME_MESSAGE_body {
  std::string privatedata;  ///< the game's own record as JSON text
  QUILL_FIELDS(privatedata)
};

/// A game's own message, the same in both directions.
struct CS_CMD_GAME_MESSAGE {
  int cmd = CMD_GAME_MESSAGE;
  std::string gameid;
  int subcmd = 0;  ///< a value of that game's command enumeration
  CS_CMD_GAME_MESSAGE_body body;
  QUILL_FIELDS(cmd, gameid, subcmd, body)
};

using SC_CMD_GAME_MESSAGE_body = CS_CMD_GAME_MESSAGE_body;
using SC_CMD_GAME_MESSAGE = CS_CMD_GAME_MESSAGE;

enum enLanguageType : int {
  enLanguage_EN = 1,
  enLanguage_TH = 2,
  enLanguage_IN = 3,
};

enum enRoomType : int {
  enRoomType_any = -1,
  enRoomType_Smallest = 2,
  enRoomType_Small = 3,
  enRoomType_Medium = 4,
  enRoomType_Large = 5,
  enRoomType_VIP = 6,
};

enum enQueryBankType : int {
  enQueryBankType_DEPOSIT = 1,
  enQueryBankType_WITHDRAW = 2,
  enQueryBankType_STATUS = 3,
};

enum enJackPotType : int {
  enJackPotType_RoyalFlush_or_sixGod = 1,
  enJackPotType_StraightFlush_or_twinSeries = 2,
  enJackPotType_4OfKind_or_bigSeries = 3,
  enJackPotType_FullHouse_or_smallSeries = 4,
};

enum enJavaWebDoThingType : int {
  enAnnouncement = 1,
  enNumberOfAi = 2,
  enCloseMainTenance = 3,
  enSendCard = 4,
  enTableSet = 5,
  enChangePng = 6,
  robotBuyJackpotChance = 7,
  downLoadUrl = 8,
};

enum enLoginChanel : int {
  enLoginChanel_WeChat = 0,
  enLoginChanel_Facebook = 1,
};

enum enChgType : int {
  enChgType_RoomCard = 1,
  enChgType_Gold = 2,
};

enum enChatType : int {
  enChatType_default = 1,
  enChatType_Text = 2,
  enChatType_Image = 3,
  enChatType_Voice = 4,
};

enum enGameMode : int {
  enComsumeMode_VIP = 0,
  enComsumeMode_Card = 1,
  enComsumeMode_GOLD = 2,
};

enum PayWay : int {
  Pay_RoomOwner = 0,
  Pay_AA = 1,
};

enum enSex : int {
  enSex_Boy = 1,
  enSex_Girl = 2,
};

enum enChoose : int {
  enChoose_Agree = 1,
  enChoose_Refuse = 2,
  enChoose_Wait = 3,
};

}  // namespace quill::ClientProto
