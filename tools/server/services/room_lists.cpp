#include <fmt/format.h>

#include <map>
#include <set>

#include "server/services/services.h"

namespace quill::server {
namespace {

using namespace ClientProto;

void AddToken(std::string& tokens, int number) {
  tokens += fmt::format("{}{}", tokens.empty() ? "" : ",", number);
}

RoomList Describe(const std::vector<RoomPlan>& plans) {
  RoomList list{.roomId = fmt::format("{}-{}", plans.front().id, plans.back().id)};
  std::map<int, std::pair<RoomPlan, std::string>> byStake;
  for (const RoomPlan& plan : plans) {
    if (plan.seats >= std::ssize(list.maxMemberRoomId)) list.maxMemberRoomId.resize(plan.seats + 1);
    AddToken(list.maxMemberRoomId[plan.seats], plan.id);
    if (plan.isFast) AddToken(list.fastRoom, plan.id);
    AddToken(byStake.try_emplace(plan.stake, plan, "").first->second.second, plan.id);
  }
  for (const auto& [stake, group] : byStake) {
    const auto& [plan, ids] = group;
    list.minMax.push_back({plan.LeastBuyIn(), plan.MostBuyIn(), ids});
    list.blind.push_back({plan.stake, plan.BigStake(), ids});
  }
  return list;
}

RoomPlayerCount CountPlayers(const Rooms& rooms, const std::vector<RoomPlan>& plans) {
  RoomPlayerCount counts{std::to_string(plans.front().id)};
  for (const RoomPlan& plan : plans) AddToken(counts.count, rooms.PlayersAt(plan));
  return counts;
}

std::vector<QuickSeatOpenThing> QuickSeatChoices(Game game) {
  std::vector<QuickSeatOpenThing> choices;
  for (const int type : RoomTypesOf(game)) {
    std::set<std::pair<int, bool>> kinds;
    for (const RoomPlan& plan : RoomsOf(game, type)) kinds.emplace(plan.seats, plan.isFast);
    for (const auto& [seats, isFast] : kinds) choices.push_back({type, seats, isFast});
  }
  return choices;
}

}  // namespace

void ServeRoomLists(Router& router, Floor& floor, Rooms& rooms) {
  router.On<CS_CMD_QUERY_ROOMLIST>([&](Account& account, const auto& request) {
    const std::optional<Game> game = ParseGame(request.body.gameid);
    if (!game) return;
    const int type = RoomTypeOrCheapest(*game, request.body.roomtype);
    if (game == Game::Machine) return;
    const std::vector<RoomPlan> plans = RoomsOf(*game, type);
    account.Send(
        SC_CMD_QUERY_ROOMLIST{.body = {request.body.gameid, type, Describe(plans), CountPlayers(rooms, plans),
                                       true, kJackpotName, floor.jackpot.Shown(), account.Balance()}});
  });

  router.On<CS_CMD_QUERY_ROOM_PLAYER_COUNT>([&](Account& account, const auto& request) {
    const std::optional<Game> game = ParseGame(request.body.gameid);
    if (!game) return;
    const std::vector<RoomPlan> plans = RoomsOf(*game, RoomTypeOrCheapest(*game, request.body.roomtype));
    account.Send(SC_CMD_QUERY_ROOM_PLAYER_COUNT{.body = {request.body.gameid, CountPlayers(rooms, plans),
                                                         true, kJackpotName, floor.jackpot.Shown()}});
  });

  router.On<CS_CMD_QUICKSEAT_INFO>([](Account&, const auto& request) {
    return SC_CMD_QUICKSEAT_INFO{
        .body = {QuickSeatChoices(ParseGame(request.body.gameid).value_or(Game::Holdem))}};
  });

  router.On<CS_CMD_QUERY_JACKPOT>([&](Account&, const auto&) {
    return SC_CMD_QUERY_JACKPOT{.body = {kJackpotName, floor.jackpot.Shown()}};
  });
}

}  // namespace quill::server
