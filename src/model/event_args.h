#pragma once

// The payloads of the global events that `LobbyManager` raises. Events 3 (EVENT_CMD_CHANGE_HEAD),
// 7 (EVENT_CMD_ROOM_STANDUP), 8 (EVENT_CMD_ROOM_SITDOWN), 18 (EVENT_CMD_CHANGE_HEAD_CHIPS) and
// 19 (EVENT_CMD_QUERY_QUICKSEAT_INFO) have none; 25 (EVENT_CMD_QUERY_LOBBY_WORD_7POKER) has a std::string.
// Those of event 9 are in game_event_args.h.

#include <memory>
#include <vector>

#include "net/protocol/client_rooms.h"
#include "net/protocol/client_services.h"
#include "net/protocol/game_histories.h"
#include "net/protocol/poker7_proto.h"

namespace quill {

/// EVENT_CMD_QUERY_ROOMLIST
struct EventArgs_QueryRoomList {
  ClientProto::SC_CMD_QUERY_ROOMLIST mQueryRoomListRes;
};

/// EVENT_CMD_JACKPOT_PUSH, for a push and for the answer to a query alike.
struct EventArgs_JackpotPush {
  ClientProto::SC_CMD_JACKPOT_PUSH mJackpotPushRes;
};

/// EVENT_CMD_ROOM_COUNTDOWN
struct EventArgs_RoomCountDown {
  bool bIsCancel = false;
  int iTime = 0;
  int iLogicSeq = 0;
};

/// EVENT_CMD_QUERY_HISTORY
struct EventArgs_GameHistory {
  /// Oldest first, each read with the message: a table's past hands, or a machine's past games.
  std::shared_ptr<const std::vector<ClientProto::InText<TexaspokerProto::GameHistory>>> hands;
  std::shared_ptr<const std::vector<ClientProto::InText<Poker7Proto::GameHistory>>> games;
};

/// EVENT_CMD_UPDATE_SITDOWN. A refusal has chair -1 and no body.
struct EventArgs_SitDown {
  int iChairID = 0;
  std::optional<ClientProto::SC_CMD_ROOM_SITDOWN_body> sitdownInfo;
};

/// EVENT_CMD_UPDATE_STANDUP, only when someone did stand up.
struct EventArgs_StandUp {
  int iChairID = 0;
  ClientProto::SC_CMD_ROOM_STANDUP_body standUpInfo;
};

/// EVENT_CMD_ROOM_ENTER: `LobbyManager::roomEnterBody` was replaced while a table is open.
struct EventArgs_RoomEnter {};

/// EVENT_CMD_QUERY_JACKPOT_WINLIST
struct EventArgs_jackpotWinList {
  ClientProto::SC_CMD_QUERY_JACKPOT_WINLIST info;
};

/// EVENT_CMD_PLAYERCOUNT_AND_JACKPOT
struct EventArgs_PlayerCountAndJackPot {
  ClientProto::SC_CMD_QUERY_ROOM_PLAYER_COUNT mPlayerCountAndJackpotPushRes;
};

/// EVENT_CMD_QUEYR_BANK_MSG. Exactly one field is set; the subscriber closes the wait page.
struct EventArgs_QueryBank {
  std::optional<ClientProto::SC_CMD_QUERY_BANK> mQueryBank;
  std::optional<ClientProto::SC_CMD_QUERY_BANK_DEPOSIT> mBankDesposit;
  std::optional<ClientProto::SC_CMD_QUERY_BANK_WITHDRAW> mBankWithDraw;
  std::shared_ptr<const ClientProto::SC_CMD_QUERY_BANK_STATUS> mBankHistory;
  std::optional<ClientProto::SC_CMD_QUERY_BANK_BONUS> mBankBonus;
};

/// EVENT_CMD_DOING_BANK_MSG. Exactly one field is set; the subscriber closes the wait page.
struct EventArgs_DoingBank {
  std::optional<ClientProto::SC_CMD_INSERT_BANK> mInsertBank;
  std::optional<ClientProto::SC_CMD_DOING_BANK_DEPOSIT> mBankDesposit;
  std::optional<ClientProto::SC_CMD_DOING_BANK_WITHDRAW> mBankWithDraw;
};

/// EVENT_CMD_QUERY_TRANS_MSG. Exactly one field is set; the subscriber closes the wait page.
struct EventArgs_QueryTrans {
  std::shared_ptr<const ClientProto::SC_CMD_QUERY_TRANS_ALL> mQueryTrans;
  std::optional<ClientProto::SC_CMD_QUERY_TRANS_WINLOSE> mTransWinlos;
};

/// EVENT_CMD_QUERY_ROOMLIST_GAME6
struct EventArgs_QueryRoomList_Game6 {
  /// The answer without its machines, which are in `rooms`: both copies of the page keep that one list.
  Poker7Proto::SC_SUBS_QUERY_ROOMLIST mQueryRoomListRes;
  /// None when the answer had no list.
  std::shared_ptr<const std::vector<Poker7Proto::oneRoom>> rooms;
};

/// EVENT_CMD_QUERY_MAIL_ISREAD
struct EventArgs_MailIsRead {
  ClientProto::SC_SUBS_QUERY_MAIL_ISREAD mMailIsRead;
};

/// EVENT_CMD_QUERY_BANK_RULES
struct EventArgs_BankRule {
  ClientProto::SC_CMD_BANK_RULE m_BankRule;
};

}  // namespace quill
