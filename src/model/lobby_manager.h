#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "core/text/table_rows.h"
#include "engine/signal.h"
#include "model/event_args.h"

namespace quill {

struct JsonMessage;

/// The hub between the server and the screens: it sends their requests, keeps what a room visit needs, and
/// turns answers into global events, whose payloads are in event_args.h and game_event_args.h.
class LobbyManager : public QuillMonoSingleton<LobbyManager> {
 public:
  /// Seconds between two polls.
  static constexpr float CHECK_BALANCE_CD = 11;
  static constexpr float QUERY_JACKPOT_AND_PLAYERCOUNT_CD = 10;

  void Init();
  /// Empties the marquee queue and forgets the room.
  void Reset();

  /// The last good room-enter answer, or null. The tables keep its member list in step. A new answer replaces
  /// it whole, so a reader that holds a copy of the pointer keeps the old one.
  std::shared_ptr<ClientProto::SC_CMD_ROOM_ENTER_body> roomEnterBody;
  /// The own chair as the tables last stored it.
  int mChairId = 0;
  /// The last quick-seat answer, and the game for which the quick-seat page last asked.
  std::optional<ClientProto::SC_CMD_QUICKSEAT_INFO_body> mQuickSeatInfo;
  std::string mQuickSeatGameId;
  /// Shown once, and then emptied, by the lobby when it next starts.
  std::string mBackLobbyInfo;
  /// The last sequence number that passed through; the tables check their own.
  int mLogicSeq = 0;
  /// Marquee lines, oldest first, at most `kMarqueeLinesKept`. The first character names the scene that may
  /// show a line, "0" for all; a line from the server may be empty.
  std::deque<std::string> msgQueue;
  static constexpr std::size_t kMarqueeLinesKept = 100;
  /// The server has credited a purchase, and the balance is set.
  Signal<const ClientProto::SC_SUBS_ADD_CHIPS&> onStoreCredit;

  /// The own chair in the held room, or -1.
  int GetMasterChairIDReal() const;
  /// The own chair, else the stored one while it is a chair of this room, else 0; stores what it gives.
  int GetMasterChair();
  /// What follows a granted wish to leave a table: `jetton` becomes the balance unless it is kNoBalance, and
  /// an open table gives way to the lobby, which shows the reason.
  void ReturnToLobby(std::int64_t jetton, std::string_view reason);

  /// A game's chat phrases and emoticons, in table order.
  std::vector<QuillGame::ChatCommonItem> GetAllChatCommonList(std::string_view strGameID) const;
  std::vector<QuillGame::ChatEmojItem> GetAllChatEmojList(std::string_view strGameID) const;
  /// Null when there is no such row.
  const QuillGame::ChatCommonItem* GetChatCommonItem(int id) const;
  const QuillGame::ChatEmojItem* GetChatEmojItem(int id) const;

  // Requests that open no page.

  /// Sets the balance, then EVENT_CMD_CHANGE_HEAD_CHIPS.
  void SendCheckBalance();
  void SendLoginOut();
  /// EVENT_CMD_PLAYERCOUNT_AND_JACKPOT
  void SendQueryPlayerCountAndJackPot(const std::string& strGameID, int roomType);
  /// Sets `mQuickSeatInfo`, then EVENT_CMD_QUERY_QUICKSEAT_INFO.
  void SendQueryQuickSeatInfo(const std::string& gameId);
  /// EVENT_CMD_JACKPOT_PUSH
  void SendQueryJackPot();
  /// EVENT_CMD_QUERY_JACKPOT_WINLIST
  void SendQueryJackpotWinlist(const std::string& gameId);
  /// EVENT_CMD_QUERY_MAIL_ISREAD
  void SendQueryMailIsRead();
  /// Comes back through `OpenTable::ShowChatMsg`.
  void SendChat(bool isEmotion, const std::string& content);
  /// These three come back as EVENT_CMD_GAME_MSG.
  void SendSendBet_Game4(int iType, std::int64_t iBetCount);
  void SendSendBet_Game5(int iType, std::int64_t iBetCount);
  void SendAddChips(const std::string& gameId, std::int64_t lAddToJetton);

  // Requests behind a busy page that the manager or the next scene closes.

  /// EVENT_CMD_QUERY_ROOMLIST; for seven-card poker EVENT_CMD_QUERY_ROOMLIST_GAME6.
  void SendQueryRoomList(const std::string& strGameID, int roomType);
  /// Leads to a room entry, or to a toast.
  void SendAutoSeat(const std::string& strGameID, int roomType, int playerCount, int isFast);
  /// Leads to the table's scene; at a table to EVENT_CMD_ROOM_ENTER.
  void SendRoomEnter(const std::string& strGameID, const std::string& strRoomID, std::int64_t lTakeInMoney);
  /// These two change the account, then EVENT_CMD_CHANGE_HEAD.
  void SendChangeHead(const std::string& headIcon);
  void SendChangeName(const std::string& strName);
  void SendModidyPassword(const std::string& strOldPwd, const std::string& strNewPwd);

  // Requests behind the wait page, which the page that takes the answer closes.

  /// The mail page listens to the answer itself.
  void SendOneMail(const std::string& title, const std::string& message);
  /// EVENT_CMD_QUEYR_BANK_MSG
  void SendQueryBank(int queryType, bool isLobby, const std::string& tbcode);
  /// These three: EVENT_CMD_DOING_BANK_MSG
  void SendInsertBank(const ClientProto::bankInfo& bank);
  void SendDoingDeposit(std::int64_t amount, const std::string& date);
  void SendDoingWithdraw(std::int64_t amount);
  /// These two: EVENT_CMD_QUERY_TRANS_MSG
  void SendQueryTrans();
  void SendQueryTransWl(const std::string& date, int page);

 private:
  void InitUserData();
  void AddListerner();
  void ProcessLogicSeq(int iLogicSeq);

  // lobby_room_handlers.cpp
  void AddRoomListeners();
  void HandRoomEnterEvent(const JsonMessage& message);
  void HandBackLobbyEvent(const JsonMessage& message);
  void HandSitDownEvent(const JsonMessage& message);
  void HandStandUpEvent(const JsonMessage& message);
  void HandMarqueeEvent(const ClientProto::SC_CMD_MARQUEE_MSG& push);
  void HandRollingBroadMsgEvent(const JsonMessage& message);
  void QueueMarqueeLine(std::string line);
  void HandQuickSeatInfoMsgEvent(ClientProto::SC_CMD_QUICKSEAT_INFO reply);

  // lobby_account_handlers.cpp
  void AddAccountListeners();
  void HandleStoreBuyEvent(const ClientProto::SC_SUBS_ADD_CHIPS& credit);

  // lobby_game_relay.cpp
  template <class Payload>
  class GameRelay;
  void AddGameListeners();

  std::vector<QuillGame::ChatCommonItem> mChatCommonDic;
  std::vector<QuillGame::ChatEmojItem> mChatEmojDic;
};

}  // namespace quill
