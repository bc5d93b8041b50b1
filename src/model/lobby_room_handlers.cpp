// LobbyManager: the answers about rooms, seats, jackpots and broadcasts.

#include "core/page.h"
#include "model/game_manager.h"
#include "model/lobby_manager.h"
#include "model/login_manager.h"
#include "model/marquee.h"
#include "model/relay.h"
#include "net/open_table.h"

namespace quill {
namespace {

using namespace ClientProto;

void HandQueryRoomListEvent(const JsonMessage& message) {
  // Closed before the parse, so that an unreadable list still frees the player; in that case no
  // event follows.
  UGUITools::Pop(UGUITools::S_WAITPAGE);
  auto reply = message.Parse<SC_CMD_QUERY_ROOMLIST>();
  if (reply) RaiseEvent(EVENT_CMD_QUERY_ROOMLIST, EventArgs_QueryRoomList{std::move(*reply)});
}

void HandQueryRoomListEvent_Game6(const JsonMessage& message) {
  UGUITools::Pop(UGUITools::S_WAITPAGE);
  // ParseGame goes with the registration through AddGSListerner: this list arrives as a
  // sub-command of one game, not as a lobby command.
  auto reply = message.ParseGame<Poker7Proto::SC_SUBS_QUERY_ROOMLIST>();
  if (!reply) return;
  EventArgs_QueryRoomList_Game6 args;
  // The rows move into one shared, constant vector, so copies of the args share them. An answer
  // without a list leaves rooms unset, which a listener has to allow for.
  if (reply->roomList) {
    args.rooms = std::make_shared<const std::vector<Poker7Proto::oneRoom>>(std::move(*reply->roomList));
    // Moving out of an optional's value leaves the optional engaged. Without the reset the record
    // would still carry a list, emptied by the move, that could pass for an answer with no rooms.
    reply->roomList.reset();
  }
  args.mQueryRoomListRes = std::move(*reply);
  RaiseEvent(EVENT_CMD_QUERY_ROOMLIST_GAME6, std::move(args));
}

void HandQueryRoomMessageBoxEvent_Game6(const SC_SUBS_LOBBY_WORD_7POKER& reply) {
  RaiseEvent(EVENT_CMD_QUERY_LOBBY_WORD_7POKER, reply.word);
}

void HandAutoSitdownEvent(const SC_CMD_AUTO_SITDOWN& reply) {
  if (reply.body.result) {
    // A room entry follows. Should it be lost, the open table must not take the new one's messages for its
    // own, since their numbers may well follow on from its.
    if (OpenTable* table = OpenTable::Get()) table->AwaitNewRoom();
    // The wait page stays up, as the player is still waiting for that entry.
    return;
  }
  UGUITools::Pop(UGUITools::S_WAITPAGE);
  GameManager::ShowReasonType(reply.body.reason, GameManager::enType_Tip);
}

void HandCountDownEvent(const SC_CMD_ROOM_COUNTDOWN& push) {
  RaiseEvent(EVENT_CMD_ROOM_COUNTDOWN,
             EventArgs_RoomCountDown{push.body.isCancel, push.body.time, push.body.logicSeq});
}

void HandJackpotQueryEvent(const SC_CMD_QUERY_JACKPOT& reply) {
  // Repacked as the push record, so that a listener to this event handles a queried jackpot and a
  // pushed one alike.
  RaiseEvent(EVENT_CMD_JACKPOT_PUSH, EventArgs_JackpotPush{{.body = {reply.body.name, reply.body.jackpot}}});
}

// Moves the list out of its argument, so the caller's hisList is spent afterwards. The const
// element vector lets several listeners hold the same list without one changing it for the others.
template <class Games>
auto Shared(Games& games) {
  return std::make_shared<const std::vector<typename Games::value_type>>(std::move(games));
}

/// The wait ends whether or not the answer can be read.
void HandQueryHistoryEvent(const JsonMessage& message) {
  UGUITools::Pop(UGUITools::S_NETWORKPAGE);
  if (auto reply = message.Parse<SC_CMD_QUERY_GAMEHISTORY_HANDS>())
    RaiseEvent(EVENT_CMD_QUERY_HISTORY, EventArgs_GameHistory{.hands = Shared(reply->body.hisList)});
}

// Raises the same event as the history of hands, but fills games instead of hands; a listener has
// to look at which of the two is set.
void HandQueryHistoryEvent_Game6(const JsonMessage& message) {
  UGUITools::Pop(UGUITools::S_NETWORKPAGE);
  if (auto reply = message.Parse<SC_CMD_QUERY_GAMEHISTORY_GAMES>())
    RaiseEvent(EVENT_CMD_QUERY_HISTORY, EventArgs_GameHistory{.games = Shared(reply->body.hisList)});
}

void HandChatMsgEvent(const SC_CMD_CHAT& chat) {
  // Without an open table the chat line is dropped, as nothing here keeps it for later.
  if (OpenTable* table = OpenTable::Get()) table->ShowChatMsg(chat);
}

}  // namespace

void LobbyManager::AddRoomListeners() {
  NetworkManager::AddListerner<SC_CMD_QUERY_ROOMLIST>(CMD_QUERY_ROOMLIST, this, HandQueryRoomListEvent);
  NetworkManager::AddGSListerner<Poker7Proto::SC_SUBS_QUERY_ROOMLIST>(
      kSevenPokerGameId, Poker7Proto::SUBS_QUERY_ROOMLISTS, this, HandQueryRoomListEvent_Game6);
  NetworkManager::Listen<SC_SUBS_LOBBY_WORD_7POKER>(this, HandQueryRoomMessageBoxEvent_Game6);
  Relay(this, EVENT_CMD_PLAYERCOUNT_AND_JACKPOT,
        &EventArgs_PlayerCountAndJackPot::mPlayerCountAndJackpotPushRes);
  NetworkManager::Listen<SC_CMD_QUICKSEAT_INFO>(this, &LobbyManager::HandQuickSeatInfoMsgEvent);
  NetworkManager::Listen<SC_CMD_AUTO_SITDOWN>(this, HandAutoSitdownEvent);

  // These four handlers take the raw message because they close the network page even when the
  // record cannot be read.
  NetworkManager::AddListerner<SC_CMD_ROOM_ENTER>(CMD_ROOM_ENTER, this, &LobbyManager::HandRoomEnterEvent);
  NetworkManager::AddListerner<SC_CMD_ROOM_BACKLOBBY>(CMD_ROOM_BACKLOBBY, this,
                                                      &LobbyManager::HandBackLobbyEvent);
  NetworkManager::AddListerner<SC_CMD_ROOM_SITDOWN>(CMD_ROOM_SITDOWN, this, &LobbyManager::HandSitDownEvent);
  NetworkManager::AddListerner<SC_CMD_ROOM_STANDUP>(CMD_ROOM_STANDUP, this, &LobbyManager::HandStandUpEvent);
  NetworkManager::Listen<SC_CMD_ROOM_COUNTDOWN>(this, HandCountDownEvent);
  NetworkManager::Listen<SC_CMD_CHAT>(this, HandChatMsgEvent);
  NetworkManager::AddListerner<SC_CMD_QUERY_GAMEHISTORY_HANDS>(CMD_QUERY_GAMEHISTORY, this,
                                                               HandQueryHistoryEvent);
  NetworkManager::AddListerner<SC_CMD_QUERY_GAMEHISTORY_GAMES>(CMD_QUERY_GAMEHISTORY_POKER7, this,
                                                               HandQueryHistoryEvent_Game6);

  Relay(this, EVENT_CMD_JACKPOT_PUSH, &EventArgs_JackpotPush::mJackpotPushRes);
  NetworkManager::Listen<SC_CMD_QUERY_JACKPOT>(this, HandJackpotQueryEvent);
  Relay(this, EVENT_CMD_QUERY_JACKPOT_WINLIST, &EventArgs_jackpotWinList::info);
  NetworkManager::Listen<SC_CMD_MARQUEE_MSG>(this, &LobbyManager::HandMarqueeEvent);
  NetworkManager::AddListerner<SC_CMD_ROLLING_BROADMSG>(CMD_ROLLING_BROADMSG, this,
                                                        &LobbyManager::HandRollingBroadMsgEvent);
}

void LobbyManager::HandRoomEnterEvent(const JsonMessage& message) {
  LogInfo("===========HandRoomEnterEvent===========");
  LogError("TIME:{}", LogTime());
  UGUITools::Pop(UGUITools::S_NETWORKPAGE);
  // Raised before the parse, so it goes out for a refused or unreadable entry too and says nothing
  // about success.
  RaiseEvent(EVENT_CMD_ROOM_SITDOWN);
  auto reply = message.Parse<SC_CMD_ROOM_ENTER>();
  if (!reply) return;
  if (!reply->body.result) {
    UGUITools::Pop(UGUITools::S_NETWORKPAGE);
    return ShowTips(GameManager::GetLocalTextByReason(reply->body.errmsg));
  }
  // The id becomes the name of the scene to load.
  if (!IsKnownGame(reply->body.gameid)) return LogError("Dropped a room entry for an unknown game");
  if (!LoginManager::GetInstance().OffersGame(reply->body.gameid)) {
    return LogError("Dropped a room entry for a game not on offer:{}", reply->body.gameid);
  }

  // Has to be worked out before the next statement, which replaces the held room and empties the
  // reply. With no room held, the entry counts as one for another game.
  const bool isSameGame = roomEnterBody && roomEnterBody->gameid == reply->body.gameid;
  // The reply body has been moved from after this, so the code below reads the new room through
  // roomEnterBody.
  roomEnterBody = std::make_shared<SC_CMD_ROOM_ENTER_body>(std::move(reply->body));
  if (CStateMachine::IsIn(kStateGame)) {
    if (!isSameGame) {
      // The game state, entered again, brings that game's table, which builds itself from this room. Until
      // then the open table takes nothing of it for its own.
      LogError("reEnter at another game:{}:{}", roomEnterBody->gameid, roomEnterBody->roomid);
      if (OpenTable* table = OpenTable::Get()) table->AwaitNewRoom();
      return CStateMachine::RestartState(kStateGame);
    }
    LogError("reEnter:{}", roomEnterBody->roomid);
    // Same game, so the scene stays and the open table is told by event. The args carry no room;
    // it is in roomEnterBody by now.
    RaiseEvent(EVENT_CMD_ROOM_ENTER, EventArgs_RoomEnter{});
  } else if (!CStateMachine::IsIn(kStateLogin)) {
    // On the login page the room is stored but the state stays, so a late entry cannot pull the
    // client away from there.
    CStateMachine::ChangeState(kStateGame);
  }
}

void LobbyManager::HandBackLobbyEvent(const JsonMessage& message) {
  UGUITools::Pop(UGUITools::S_NETWORKPAGE);
  const auto reply = message.Parse<SC_CMD_ROOM_BACKLOBBY>();
  if (!reply) return;
  LogError("backReason:{}:{}", reply->body.result ? "True" : "False", reply->body.reason);
  // A missing jetton turns into kNoBalance, which ReturnToLobby takes as leaving the coins alone.
  // A refusal does nothing beyond the log, and the player stays at the table.
  if (reply->body.result) ReturnToLobby(reply->body.jetton.value_or(kNoBalance), reply->body.reason);
}

void LobbyManager::ReturnToLobby(std::int64_t jetton, std::string_view reason) {
  // Stands before the state check, so the coins are updated even when no table is open. The
  // comparison is strict: kNoBalance itself and anything below it is ignored.
  if (jetton > kNoBalance) LoginManager::GetInstance().SetMyCoin(jetton);
  if (!CStateMachine::IsIn(kStateGame)) return;
  CStateMachine::ChangeState(kStateHome);
  mBackLobbyInfo = GameManager::GetLocalTextByReason(reason);
  LogError("backReason444:{}:", mBackLobbyInfo);
}

void LobbyManager::HandSitDownEvent(const JsonMessage& message) {
  UGUITools::Pop(UGUITools::S_NETWORKPAGE);
  const auto reply = message.Parse<SC_CMD_ROOM_SITDOWN>();
  if (!reply) return;
  // Chair -1 marks a refusal. The update is raised for that case too, with an otherwise default
  // record, so listeners have to test iChairID before they use the rest.
  EventArgs_SitDown seat{.iChairID = -1};
  if (reply->body.result) {
    // Only a granted seat moves the sequence number on; a refusal leaves it where it was.
    ProcessLogicSeq(reply->body.logicSeq);
    seat = {reply->body.chair, reply->body};
  }
  RaiseEvent(EVENT_CMD_UPDATE_SITDOWN, seat);
  // Follows the update, so the seat has been announced by the time this one goes out. It is raised
  // for a refusal as well.
  RaiseEvent(EVENT_CMD_ROOM_SITDOWN);
}

void LobbyManager::HandStandUpEvent(const JsonMessage& message) {
  UGUITools::Pop(UGUITools::S_NETWORKPAGE);
  const auto reply = message.Parse<SC_CMD_ROOM_STANDUP>();
  if (!reply) return;
  if (reply->body.result) {
    ProcessLogicSeq(reply->body.logicSeq);
    // Unlike a sit-down, a refused stand-up raises no update, only the plain event below.
    RaiseEvent(EVENT_CMD_UPDATE_STANDUP, EventArgs_StandUp{reply->body.chair, reply->body});
  }
  RaiseEvent(EVENT_CMD_ROOM_STANDUP);
}

// Taken by value so that the body can be moved into the member. It is stored before the event,
// which carries no payload and leaves listeners to read mQuickSeatInfo.
void LobbyManager::HandQuickSeatInfoMsgEvent(SC_CMD_QUICKSEAT_INFO reply) {
  LogError("HandQuickSeatInfoMsgEvent");
  mQuickSeatInfo = std::move(reply.body);
  RaiseEvent(EVENT_CMD_QUERY_QUICKSEAT_INFO);
}

void LobbyManager::HandMarqueeEvent(const SC_CMD_MARQUEE_MSG& push) {
  // No line means that there is nothing to show for this push, and the queue stays as it is.
  if (std::optional<std::string> line = BuildMarqueeLine(push.body)) QueueMarqueeLine(std::move(*line));
}

void LobbyManager::HandRollingBroadMsgEvent(const JsonMessage& message) {
  UGUITools::Pop(UGUITools::S_NETWORKPAGE);
  auto push = message.Parse<SC_CMD_ROLLING_BROADMSG>();
  // The server's text is queued as it came, even when empty, so a reader has to check the length
  // before it looks at the first character.
  if (push) QueueMarqueeLine(std::move(push->body.msg));
}

void LobbyManager::QueueMarqueeLine(std::string line) {
  // Each line rolls for seconds, so a flood could never be shown: the oldest go.
  if (msgQueue.size() >= kMarqueeLinesKept) msgQueue.pop_front();
  // With 100 lines queued, one has just been dropped and this one makes it 100 again; a single pop
  // is enough because a call adds a single line.
  msgQueue.push_back(std::move(line));
}

}  // namespace quill
