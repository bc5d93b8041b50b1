/*
 * Moves accounts into and out of rooms and passes their requests on to the room they are in.
 * Entering, leaving and quick seating go through Rooms and then tell the client where it stands;
 * requests that need a card table pass through OnAtTable. Heartbeats compare the client's idea of
 * its place with `account.room`, where null means the lobby, and correct a difference.
 */
#include "net/protocol/client_account.h"
#include "net/protocol/poker7_proto.h"
#include "server/services/services.h"
#include "server/tables/card_table.h"

namespace quill::server {
namespace {

using namespace ClientProto;

void Enter(Rooms& rooms, Account& account, const CS_CMD_ROOM_ENTER_body& request) {
  const std::optional<Game> game = ParseGame(request.gameid);
  const std::optional<int> id = ParseNumber(request.roomid);
  // Both parts must parse before the lookup; a bad game, a bad number and an unknown room end in
  // the same refusal.
  const std::optional<RoomPlan> plan = game && id ? FindRoomPlan(*game, *id) : std::nullopt;
  if (!plan) return account.Send(SC_CMD_ROOM_ENTER{.body = {.errmsg = ToText(Reason::NoSuchTable)}});
  rooms.Enter(account, rooms.At(*plan));
  // Relies on `rooms.Enter` having set `account.room`.
  account.room->Show(account, Room::Occasion::Arrival);
}

void Leave(Rooms& rooms, Account& account) {
  // Read before leaving, since afterwards the account no longer tells which form of answer the
  // client expects.
  const bool isAtMachine = account.room && account.room->Plan().game == Game::Machine;
  rooms.Leave(account);
  if (!isAtMachine) return account.Send(SC_CMD_ROOM_BACKLOBBY{.body = {true, account.Balance()}});
  account.Send(GameMessage(Game::Machine, Poker7Proto::SUBS_LEAVE,
                           Poker7Proto::SC_SUBS_ROOM_BACKLOBBY{true, account.id, account.Balance()}));
}

/// Seats the account at the first other table that suits, with half of the largest buy-in. A refusal leaves
/// it where it is.
void QuickSeat(Rooms& rooms, Account& account, const CS_CMD_AUTO_SITDOWN_body& wish) {
  // Whatever is not domino, even a machine or an unknown game, is treated as hold'em, so the cast
  // to CardTable below holds.
  const Game game = ParseGame(wish.gameid) == Game::Domino ? Game::Domino : Game::Holdem;
  Reason refusal = Reason::NoTableFree;
  for (const RoomPlan& plan : RoomsOf(game, RoomTypeOrCheapest(game, wish.roomType))) {
    // A negative wish means no preference.
    const bool suits = (wish.playerCount < 0 || wish.playerCount == plan.seats) &&
                       (wish.isFast < 0 || wish.isFast == plan.isFast);
    const bool isHere =
        account.room && account.room->Plan().game == game && account.room->Plan().id == plan.id;
    if (!suits || isHere || rooms.PlayersAt(plan) == plan.seats) continue;
    // A suitable table with a free chair has been found, so from here on a refusal blames the
    // money and not the lack of seats.
    refusal = Reason::TooPoorForStakes;
    if (account.Balance() < plan.LeastBuyIn()) continue;
    auto& table = static_cast<CardTable&>(rooms.At(plan));
    rooms.Enter(account, table);
    // With a largest buy-in of 2,000 the player brings 1,000, or the whole wallet if it holds
    // less.
    table.SitDown(account, kNoChair, std::min(account.wallet, plan.MostBuyIn() / 2));
    account.Send(SC_CMD_AUTO_SITDOWN{.body = {wish.gameid, true}});
    return table.Show(account, Room::Occasion::Arrival);
  }
  account.Send(SC_CMD_AUTO_SITDOWN{.body = {wish.gameid, false, ToText(refusal)}});
}

/// A heartbeat says where the client believes itself to be, which shows a loss that no later message would.
void CatchUp(Account& account, const CS_HEARTBEAT& beat) {
  // A heartbeat with the login value is not compared, so it corrects nothing and leaves the
  // countdown alone.
  if (beat.logicSeq == kLogicSeqAtLogin) return;
  if (account.room) {
    // LogIn does not stop the countdown that Release started; for a player who kept the chair, it
    // stops here.
    account.absence.Cancel();
    account.room->CatchUp(account, beat.isInRoom ? std::optional(beat.logicSeq) : std::nullopt);
  } else if (beat.isInRoom) {
    // The client still shows a room that the account has left, for example because its place
    // lapsed, so it is sent to the lobby.
    account.Send(SC_CMD_ROOM_BACKLOBBY{.body = {true, account.Balance()}});
  }
}

/// Routes a request to the sender's table, if there is one.
template <class Request, class Handler>
void OnAtTable(Router& router, Handler handler) {
  // The handler is copied in, as the route outlives this call.
  router.On<Request>([handler](Account& account, const Request& request) {
    // The cast gives null both without a room and at a machine; either way the request is dropped
    // unanswered.
    auto* table = dynamic_cast<CardTable*>(account.room);
    if (!table) return;
    table->NoteReady(account);
    handler(*table, account, request);
  });
}

}  // namespace

void ServeVisits(Router& router, Rooms& rooms) {
  router.On<CS_CMD_ROOM_ENTER>(
      [&](Account& account, const auto& request) { Enter(rooms, account, request.body); });

  router.On<CS_CMD_ROOM_BACKLOBBY>([&](Account& account, const auto&) { Leave(rooms, account); });
  router.On<CS_CMD_AUTO_SITDOWN>(
      [&](Account& account, const auto& request) { QuickSeat(rooms, account, request.body); });

  OnAtTable<CS_CMD_ROOM_SITDOWN>(router, [](CardTable& table, Account& account, const auto& request) {
    table.SitDown(account, request.body.chair, request.body.takeInJetton);
  });
  OnAtTable<CS_CMD_ROOM_STANDUP>(
      router, [](CardTable& table, Account& account, const auto&) { table.StandUp(account); });
  OnAtTable<CS_CMD_CHAT>(router, [](CardTable& table, Account& account, const auto& request) {
    table.Chat(account, request.body.content);
  });

  // The return type is spelled out because `{}` gives the compiler nothing to deduce it from.
  router.On<CS_CMD_QUERY_CURRENTFIXROOM>([](Account& account, const auto&) -> SC_CMD_QUERY_CURRENTFIXROOM {
    if (!account.room) return {};
    const RoomPlan& plan = account.room->Plan();
    const std::string id = std::to_string(plan.id);
    return {.body = {true, ToText(plan.game), id, {id, plan.type, plan.seats}}};
  });

  router.OnAnybody<CS_HEARTBEAT>([](Connection& from, const auto& beat) {
    // Answered even before sign-in, with the client's own timestamp sent back.
    from.Send(SC_HEARTBEAT{.tstamp = beat.tstamp});
    if (from.account) CatchUp(*from.account, beat);
  });

  router.On<CS_CMD_REVERT_GAME>([](Account& account, const auto&) {
    if (account.room) account.room->Show(account, Room::Occasion::Restore);
  });

  router.On<CS_CMD_GAME_MESSAGE>([](Account& account, const auto& request) {
    // Drops a message for a game other than the one the account is in; an unknown game id matches
    // none.
    if (!account.room || ParseGame(request.gameid) != account.room->Plan().game) return;
    account.room->NoteReady(account);
    account.room->HandleGameMessage(account, request.subcmd, request.body.privatedata);
  });
}

}  // namespace quill::server
