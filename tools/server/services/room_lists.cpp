/*
 * Tells the client which rooms exist, how full they are and what the jackpot holds. The room plans
 * of one game and type are folded into comma-separated id lists by Describe and into player counts
 * by CountPlayers. Machines take a separate path, with their own listing message and their own
 * history.
 */
#include <fmt/format.h>

#include <map>
#include <set>

#include "server/machine/machine.h"
#include "server/services/services.h"

namespace quill::server {
namespace {

using namespace ClientProto;

constexpr Phrase kMachineNotice{"The murni prizes grow with every game on a machine.",
                                "รางวัลมูร์นีเพิ่มขึ้นทุกเกมที่เล่นบนตู้นั้น",
                                "Hadiah murni bertambah di setiap permainan pada mesin itu."};

// Commas go between numbers only: 3, then 5, gives "3,5".
void AddToken(std::string& tokens, int number) {
  tokens += fmt::format("{}{}", tokens.empty() ? "" : ",", number);
}

// `plans` must not be empty, since the room range is taken from its first and last entries.
RoomList Describe(const std::vector<RoomPlan>& plans) {
  RoomList list{.roomId = fmt::format("{}-{}", plans.front().id, plans.back().id)};
  std::map<Chips, std::pair<RoomPlan, std::string>> byStake;
  for (const RoomPlan& plan : plans) {
    // The list is indexed by seat count, so a 9-seat plan needs at least 10 entries.
    if (plan.seats >= std::ssize(list.maxMemberRoomId)) list.maxMemberRoomId.resize(plan.seats + 1);
    AddToken(list.maxMemberRoomId[plan.seats], plan.id);
    if (plan.isFast) AddToken(list.fastRoom, plan.id);
    // Only the first plan of a stake is stored and later ones add just their id, so rooms of one
    // stake must agree on their buy-in limits.
    AddToken(byStake.try_emplace(plan.stake, plan, "").first->second.second, plan.id);
  }
  // The map yields stakes in rising order, so `minMax` and `blind` come out sorted, and the same
  // position in both describes the same rooms.
  for (const auto& [stake, group] : byStake) {
    const auto& [plan, ids] = group;
    list.minMax.push_back({plan.LeastBuyIn(), plan.MostBuyIn(), ids});
    list.blind.push_back({plan.stake, plan.BigStake(), ids});
  }
  return list;
}

// The numbers stand in the order of `plans`, headed by the first room's id, so the third number
// belongs to the third plan. `plans` must not be empty.
RoomPlayerCount CountPlayers(const Rooms& rooms, const std::vector<RoomPlan>& plans) {
  RoomPlayerCount counts{std::to_string(plans.front().id)};
  for (const RoomPlan& plan : plans) AddToken(counts.count, rooms.PlayersAt(plan));
  return counts;
}

std::vector<QuickSeatOpenThing> QuickSeatChoices(Game game) {
  std::vector<QuickSeatOpenThing> choices;
  for (const int type : RoomTypesOf(game)) {
    // The set drops repeats: ten normal 9-seat rooms yield one choice. Choices are ordered by
    // seats, normal before fast.
    std::set<std::pair<int, bool>> kinds;
    for (const RoomPlan& plan : RoomsOf(game, type)) kinds.emplace(plan.seats, plan.isFast);
    for (const auto& [seats, isFast] : kinds) choices.push_back({type, seats, isFast});
  }
  return choices;
}

// The cast is unchecked, so `plan` must belong to Game::Machine, as it does in both callers.
Machine& MachineAt(Rooms& rooms, const RoomPlan& plan) { return static_cast<Machine&>(rooms.At(plan)); }

Poker7Proto::SC_SUBS_QUERY_ROOMLIST ListMachines(Rooms& rooms, int type) {
  std::vector<Poker7Proto::oneRoom> machines;
  for (const RoomPlan& plan : RoomsOf(Game::Machine, type))
    machines.push_back(MachineAt(rooms, plan).Listing());
  return {.roomType = type, .roomList = machines, .roomTypeList = RoomTypesOf(Game::Machine)};
}

}  // namespace

void ServeRoomLists(Router& router, Floor& floor, Rooms& rooms) {
  router.On<CS_CMD_QUERY_ROOMLIST>([&](Account& account, const auto& request) {
    const std::optional<Game> game = ParseGame(request.body.gameid);
    // An unknown game gets no answer at all.
    if (!game) return;
    const int type = RoomTypeOrCheapest(*game, request.body.roomtype);
    if (game == Game::Machine)
      return account.Send(GameMessage(*game, Poker7Proto::SUBS_QUERY_ROOMLISTS, ListMachines(rooms, type)));
    const std::vector<RoomPlan> plans = RoomsOf(*game, type);
    // `type` is the type actually listed, which may differ from the one asked for.
    account.Send(SC_CMD_QUERY_ROOMLIST{.body = {request.body.gameid, type, Describe(plans),
                                                CountPlayers(rooms, plans), true, floor.jackpot.Holder(),
                                                floor.jackpot.Shown(), account.Balance()}});
  });

  router.On<CS_CMD_QUERY_ROOM_PLAYER_COUNT>([&](Account& account, const auto& request) {
    const std::optional<Game> game = ParseGame(request.body.gameid);
    if (!game) return;
    const std::vector<RoomPlan> plans = RoomsOf(*game, RoomTypeOrCheapest(*game, request.body.roomtype));
    account.Send(
        SC_CMD_QUERY_ROOM_PLAYER_COUNT{.body = {request.body.gameid, CountPlayers(rooms, plans), true,
                                                floor.jackpot.Holder(), floor.jackpot.Shown()}});
  });

  router.On<CS_CMD_QUICKSEAT_INFO>([](Account&, const auto& request) {
    return SC_CMD_QUICKSEAT_INFO{
        .body = {QuickSeatChoices(ParseGame(request.body.gameid).value_or(Game::Holdem))}};
  });

  router.On<CS_SUBS_LOBBY_WORD_7POKER>([](Account& account, const auto&) {
    return SC_SUBS_LOBBY_WORD_7POKER{.word = account.Say(kMachineNotice)};
  });

  router.On<CS_CMD_QUERY_GAMEHISTORY_POKER7>([&](Account&, const auto& request) {
    // The reply reuses the ordinary history message under the machines' own command; an unknown
    // room leaves the list empty.
    SC_CMD_QUERY_GAMEHISTORY answer{.cmd = CMD_QUERY_GAMEHISTORY_POKER7};
    if (const auto plan = FindRoomPlan(Game::Machine, request.roomid))
      answer.body.hisList = MachineAt(rooms, *plan).History();
    return answer;
  });

  router.On<CS_CMD_QUERY_JACKPOT>([&](Account&, const auto&) {
    return SC_CMD_QUERY_JACKPOT{.body = {floor.jackpot.Holder(), floor.jackpot.Shown()}};
  });
}

}  // namespace quill::server
