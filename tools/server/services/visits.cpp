#include "net/protocol/client_account.h"
#include "server/services/services.h"

namespace quill::server {
namespace {

using namespace ClientProto;

void Enter(Rooms& rooms, Account& account, const CS_CMD_ROOM_ENTER_body& request) {
  const std::optional<Game> game = ParseGame(request.gameid);
  const std::optional<int> id = ParseNumber(request.roomid);
  const std::optional<RoomPlan> plan = game && id ? FindRoomPlan(*game, *id) : std::nullopt;
  Room* room = plan ? rooms.At(*plan) : nullptr;
  if (!room) return account.Send(SC_CMD_ROOM_ENTER{.body = {.errmsg = ToText(Reason::NoSuchTable)}});
  rooms.Enter(account, *room);
  room->Show(account, Room::Occasion::Arrival);
}

}  // namespace

void ServeVisits(Router& router, Rooms& rooms) {
  router.On<CS_CMD_ROOM_ENTER>(
      [&](Account& account, const auto& request) { Enter(rooms, account, request.body); });

  router.On<CS_CMD_ROOM_BACKLOBBY>([&](Account& account, const auto&) {
    rooms.Leave(account);
    return SC_CMD_ROOM_BACKLOBBY{.body = {true, account.Balance()}};
  });

  router.On<CS_CMD_QUERY_CURRENTFIXROOM>([](Account& account, const auto&) -> SC_CMD_QUERY_CURRENTFIXROOM {
    if (!account.room) return {};
    const RoomPlan& plan = account.room->Plan();
    const std::string id = std::to_string(plan.id);
    return {.body = {true, ToText(plan.game), id, {id, plan.type, plan.seats}}};
  });

  router.On<CS_CMD_REVERT_GAME>([](Account& account, const auto&) {
    if (account.room) account.room->Show(account, Room::Occasion::Restore);
  });

  router.On<CS_CMD_GAME_MESSAGE>([](Account& account, const auto& request) {
    if (!account.room || ParseGame(request.gameid) != account.room->Plan().game) return;
    account.room->NoteReady(account);
    account.room->HandleGameMessage(account, request.subcmd, request.body.privatedata);
  });
}

}  // namespace quill::server
