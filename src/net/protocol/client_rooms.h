#pragma once

// Room lists, seats, chat, broadcasts, jackpots and hand histories. "Room tokens" are lists such as
// "3,5-7,9".

#include "net/protocol/client_envelope.h"
#include "net/protocol/fix_room_settings.h"
#include "net/protocol/newest_items.h"
#include "net/protocol/texaspoker_proto.h"

namespace quill::ClientProto {

struct RoomMinMax {
  std::int64_t min = 0;
  std::int64_t max = 0;
  std::string room;  ///< room tokens
  QUILL_FIELDS(min, max, room)
};

struct RoomBlind {
  std::int64_t small = 0;
  std::int64_t big = 0;
  std::string room;  ///< room tokens
  QUILL_FIELDS(small, big, room)
};

struct RoomList {
  std::optional<std::string> roomId;         ///< room tokens, in display order
  std::vector<std::string> maxMemberRoomId;  ///< item k: the rooms with k seats
  std::string minMemberNot2;
  std::string fastRoom;  ///< room tokens
  std::vector<RoomMinMax> minMax;
  std::vector<RoomBlind> blind;
  QUILL_FIELDS(roomId, maxMemberRoomId, minMemberNot2, fastRoom, minMax, blind)
};

struct RoomPlayerCount {
  std::string startRoomId;
  std::string count;  ///< comma-separated; position i is room startRoomId + i
  QUILL_FIELDS(startRoomId, count)
};

struct CS_CMD_QUERY_ROOMLIST_body {
  std::string gameid;
  int roomtype = 0;  ///< an enRoomType, or -8 to let the server choose
  QUILL_FIELDS(gameid, roomtype)
};
using CS_CMD_QUERY_ROOMLIST = Message<CMD_QUERY_ROOMLIST, CS_CMD_QUERY_ROOMLIST_body>;

struct SC_CMD_QUERY_ROOMLIST_body {
  std::string gameid;
  int roomType = 0;
  RoomList roomList;
  RoomPlayerCount playerCount;
  bool haveJackpot = false;
  std::string jackpotName;
  std::int64_t jackpotCoin = 0;
  std::optional<std::int64_t> allCoin;  ///< the balance; empty when the reply carries none
  std::string willShowMessage;
  QUILL_FIELDS(gameid, roomType, roomList, playerCount, haveJackpot, jackpotName, jackpotCoin, allCoin,
               willShowMessage)
};
using SC_CMD_QUERY_ROOMLIST = Message<CMD_QUERY_ROOMLIST, SC_CMD_QUERY_ROOMLIST_body>;

struct CS_CMD_QUERY_ROOM_PLAYER_COUNT_body {
  std::string gameid;
  int roomtype = 0;
  QUILL_FIELDS(gameid, roomtype)
};
using CS_CMD_QUERY_ROOM_PLAYER_COUNT =
    Message<CMD_QUERY_ROOMPLAYERCOUNT, CS_CMD_QUERY_ROOM_PLAYER_COUNT_body>;

struct SC_CMD_QUERY_ROOM_PLAYER_COUNT_body {
  std::string gameid;
  RoomPlayerCount roomList;
  bool haveJackpot = false;
  std::string jackpotName;
  std::int64_t jackpotCoin = 0;
  QUILL_FIELDS(gameid, roomList, haveJackpot, jackpotName, jackpotCoin)
};
using SC_CMD_QUERY_ROOM_PLAYER_COUNT =
    Message<CMD_QUERY_ROOMPLAYERCOUNT, SC_CMD_QUERY_ROOM_PLAYER_COUNT_body>;

struct FixRoomInfo {
  std::string roomId;
  int roomtype = 0;
  int maxmember = 0;
  int curMember = 0;
  int fastTime = 0;
  std::string fixRoomPrivate;  ///< JSON text: the game's FixRoomTexasInfo or PveRoomPoker7Info
  QUILL_FIELDS(roomId, roomtype, maxmember, curMember, fastTime, fixRoomPrivate)
};

/// The settings of a hold'em room.
using FixRoomTexasInfo = FixRoomSettings<TexaspokerProto::SC_SUBS_GAME_STATUS>;

struct RoomMember {
  std::string name;
  std::string id;
  std::string ip;
  int chair = 0;
  bool bReady = false;
  std::string icon;
  int sex = 0;
  std::int64_t jetton = 0;  ///< the chips at the table
  QUILL_FIELDS(name, id, ip, chair, bReady, icon, sex, jetton)
};

struct CS_CMD_ROOM_ENTER_body {
  std::string gameid;
  std::string roomid;
  std::int64_t takeInJetton = 0;  ///< -1 for none
  QUILL_FIELDS(gameid, roomid, takeInJetton)
};
using CS_CMD_ROOM_ENTER = Message<CMD_ROOM_ENTER, CS_CMD_ROOM_ENTER_body>;

struct SC_CMD_ROOM_ENTER_body {
  bool result = false;
  std::string errmsg;
  std::string gameid;
  std::string roomid;
  ChairRows<RoomMember> memberlist;  ///< the seated players
  bool isCountDownStart = false;
  int countDownTime = 0;
  FixRoomInfo roomInfo;
  bool isReconnect = false;  ///< restores a table after a reconnect or a revert
  QUILL_FIELDS(result, errmsg, gameid, roomid, memberlist, isCountDownStart, countDownTime, roomInfo,
               isReconnect)
};
using SC_CMD_ROOM_ENTER = Message<CMD_ROOM_ENTER, SC_CMD_ROOM_ENTER_body>;

using CS_CMD_QUERY_CURRENTFIXROOM_body = GameIdBody;
using CS_CMD_QUERY_CURRENTFIXROOM = Message<CMD_QUERY_CURRENTFIXROOM, CS_CMD_QUERY_CURRENTFIXROOM_body>;

struct SC_CMD_QUERY_CURRENTFIXROOM_body {
  bool isInRoom = false;
  std::string gameid;
  std::string roomid;
  FixRoomInfo roominfo;
  QUILL_FIELDS(isInRoom, gameid, roomid, roominfo)
};
using SC_CMD_QUERY_CURRENTFIXROOM = Message<CMD_QUERY_CURRENTFIXROOM, SC_CMD_QUERY_CURRENTFIXROOM_body>;

struct CS_CMD_ROOM_SITDOWN_body {
  std::string roomid;
  int chair = 0;  ///< -1 for any
  std::int64_t takeInJetton = 0;
  QUILL_FIELDS(roomid, chair, takeInJetton)
};
using CS_CMD_ROOM_SITDOWN = Message<CMD_ROOM_SITDOWN, CS_CMD_ROOM_SITDOWN_body>;

struct SC_CMD_ROOM_SITDOWN_body {
  bool result = false;
  int chair = 0;
  RoomMember member;
  bool isPlaying = false;
  int logicSeq = 0;
  QUILL_FIELDS(result, chair, member, isPlaying, logicSeq)
};
using SC_CMD_ROOM_SITDOWN = Message<CMD_ROOM_SITDOWN, SC_CMD_ROOM_SITDOWN_body>;

using CS_CMD_ROOM_STANDUP = BareMessage<CMD_ROOM_STANDUP>;

struct SC_CMD_ROOM_STANDUP_body {
  bool result = false;
  int chair = 0;
  bool isSpectator = false;
  bool isPlaying = false;
  std::string reason;
  int logicSeq = 0;
  QUILL_FIELDS(result, chair, isSpectator, isPlaying, reason, logicSeq)
};
using SC_CMD_ROOM_STANDUP = Message<CMD_ROOM_STANDUP, SC_CMD_ROOM_STANDUP_body>;

struct SC_CMD_ROOM_COUNTDOWN_body {
  bool isCancel = false;
  int time = 0;
  int logicSeq = 0;
  QUILL_FIELDS(isCancel, time, logicSeq)
};
using SC_CMD_ROOM_COUNTDOWN = Message<CMD_ROOM_COUNTDOWN, SC_CMD_ROOM_COUNTDOWN_body>;

/// Stands for the balance in a message that gives none.
inline constexpr std::int64_t kNoBalance = -999'999'999;

using CS_CMD_ROOM_BACKLOBBY = BareMessage<CMD_ROOM_BACKLOBBY>;

struct SC_CMD_ROOM_BACKLOBBY_body {
  bool result = false;
  std::optional<std::int64_t> jetton;  ///< the balance, or kNoBalance; empty when the reply carries none
  std::string reason;
  QUILL_FIELDS(result, jetton, reason)
};
using SC_CMD_ROOM_BACKLOBBY = Message<CMD_ROOM_BACKLOBBY, SC_CMD_ROOM_BACKLOBBY_body>;

struct CS_CMD_AUTO_SITDOWN_body {
  std::string gameid;
  int roomType = 0;
  int playerCount = 0;  ///< -1 for any
  int isFast = 0;       ///< 0, 1, or -1 for any
  QUILL_FIELDS(gameid, roomType, playerCount, isFast)
};
using CS_CMD_AUTO_SITDOWN = Message<CMD_AUTO_SITDOWN, CS_CMD_AUTO_SITDOWN_body>;

struct SC_CMD_AUTO_SITDOWN_body {
  std::string gameid;
  bool result = false;
  std::string reason;
  QUILL_FIELDS(gameid, result, reason)
};
using SC_CMD_AUTO_SITDOWN = Message<CMD_AUTO_SITDOWN, SC_CMD_AUTO_SITDOWN_body>;

struct QuickSeatOpenThing {
  int roomType = 0;
  int maxPlayer = 0;
  bool isFast = false;
  QUILL_FIELDS(roomType, maxPlayer, isFast)
};

using CS_CMD_QUICKSEAT_INFO_body = GameIdBody;
using CS_CMD_QUICKSEAT_INFO = Message<CMD_QUERY_QUICKSEAT_INFO, CS_CMD_QUICKSEAT_INFO_body>;

struct SC_CMD_QUICKSEAT_INFO_body {
  std::vector<QuickSeatOpenThing> openThings;
  QUILL_FIELDS(openThings)
};
using SC_CMD_QUICKSEAT_INFO = Message<CMD_QUERY_QUICKSEAT_INFO, SC_CMD_QUICKSEAT_INFO_body>;

struct chatContent {
  int type = 0;      ///< an enChatType
  std::string tent;  ///< the phrase, or the emoticon's name
  QUILL_FIELDS(type, tent)
};

struct CS_CMD_CHAT_body {
  chatContent content;
  QUILL_FIELDS(content)
};
using CS_CMD_CHAT = Message<CMD_CHAT, CS_CMD_CHAT_body>;

struct SC_CMD_CHAT_body {
  std::string playerId;
  chatContent content;
  QUILL_FIELDS(playerId, content)
};
using SC_CMD_CHAT = Message<CMD_CHAT, SC_CMD_CHAT_body>;

struct SC_CMD_MARQUEE_MSG_body {
  int tmpId = 0;  ///< 209 a jackpot, 208 a big win, below 0 a free text
  std::string gameid;
  std::vector<std::string> szParamList;  ///< player, room, amount and hand type; or the free text
  QUILL_FIELDS(tmpId, gameid, szParamList)
};
using SC_CMD_MARQUEE_MSG = Message<CMD_MARQUEE_MSG, SC_CMD_MARQUEE_MSG_body>;

struct SC_CMD_ROLLING_BROADMSG_body {
  std::string msg;  ///< starts with the scene that shows it, "0" for all
  QUILL_FIELDS(msg)
};
using SC_CMD_ROLLING_BROADMSG = Message<CMD_ROLLING_BROADMSG, SC_CMD_ROLLING_BROADMSG_body>;

using CS_CMD_QUERY_JACKPOT = BareMessage<CMD_QUERY_JACKPOT>;

struct SC_CMD_QUERY_JACKPOT_body {
  std::string name;
  std::int64_t jackpot = 0;
  QUILL_FIELDS(name, jackpot)
};
using SC_CMD_QUERY_JACKPOT = Message<CMD_QUERY_JACKPOT, SC_CMD_QUERY_JACKPOT_body>;

struct SC_CMD_JACKPOT_PUSH_body {
  std::string name;
  std::int64_t coin = 0;
  QUILL_FIELDS(name, coin)
};
using SC_CMD_JACKPOT_PUSH = Message<CMD_JACKPOT_PUSH, SC_CMD_JACKPOT_PUSH_body>;

struct JackPotItem {
  std::string date;
  std::string name;
  std::int64_t win = 0;
  int roomId = 0;
  QUILL_FIELDS(date, name, win, roomId)
};

struct JackPotGroup {
  int jackPotType = 0;
  int nextSaveIndex = 0;  ///< itemList is a ring, and the next win fills this slot
  std::vector<JackPotItem> itemList;
  QUILL_FIELDS(jackPotType, nextSaveIndex, itemList)
};

using CS_CMD_QUERY_JACKPOT_WINLIST_body = GameIdBody;
using CS_CMD_QUERY_JACKPOT_WINLIST = Message<CMD_QUERY_JACKPOT_WINLIST, CS_CMD_QUERY_JACKPOT_WINLIST_body>;

struct SC_CMD_QUERY_JACKPOT_WINLIST_body {
  std::vector<JackPotGroup> jackpotGroupList;
  QUILL_FIELDS(jackpotGroupList)
};
using SC_CMD_QUERY_JACKPOT_WINLIST = Message<CMD_QUERY_JACKPOT_WINLIST, SC_CMD_QUERY_JACKPOT_WINLIST_body>;

struct CS_CMD_QUERY_GAMEHISTORY {
  int cmd = CMD_QUERY_GAMEHISTORY;
  std::string gameid;
  QUILL_FIELDS(cmd, gameid)
};

struct CS_CMD_QUERY_GAMEHISTORY_POKER7 {
  int cmd = CMD_QUERY_GAMEHISTORY_POKER7;
  std::string gameid;
  int roomid = 0;
  QUILL_FIELDS(cmd, gameid, roomid)
};

/// Answers both history requests, with the command of the request.
struct SC_CMD_QUERY_GAMEHISTORY_body {
  /// Each the JSON text of the game's GameHistory, oldest first. A page lists 50 at most.
  NewestItems<std::string, 50> hisList;
  QUILL_FIELDS(hisList)
};
using SC_CMD_QUERY_GAMEHISTORY = Message<CMD_QUERY_GAMEHISTORY, SC_CMD_QUERY_GAMEHISTORY_body>;

}  // namespace quill::ClientProto
