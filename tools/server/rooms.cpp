/*
 * Opens rooms on demand and erases a table once its last visitor leaves, while machines stay.
 * Player counts for unopened tables are computed from seeded chance, and `Open` seats that same
 * number of bots, so a visitor finds what the list promised.
 */
#include "server/rooms.h"

#include <algorithm>

#include "server/machine/machine.h"
#include "server/tables/games.h"

namespace quill::server {
namespace {

constexpr int kSteadyTables = 4;
constexpr int kLivelyTables = 10;
constexpr Millis kDriftPeriod{10'000};

}  // namespace

std::unique_ptr<Room> Rooms::Open(const RoomPlan& plan) {
  if (plan.game == Game::Machine) return std::make_unique<Machine>(mFloor, plan, ChanceOf(plan));
  // The running count gives a table that is reopened a different course each time.
  const Random random = ChanceOf(plan).Branch("visit").Branch(++mTablesOpened);
  auto table = (plan.game == Game::Holdem ? MakeHoldemTable : MakeDominoTable)(mFloor, plan, random);
  table->SeatBots(PlayersAt(plan));
  return table;
}

Room& Rooms::At(const RoomPlan& plan) {
  const Key key{plan.game, plan.id};
  // `Open` runs before the entry is inserted, so its `PlayersAt` call still takes the computed
  // path.
  if (!mRooms.contains(key)) mRooms.emplace(key, Open(plan));
  return *mRooms.at(key);
}

void Rooms::Enter(Account& account, Room& room) {
  if (account.room != &room) {
    // May erase the old table, but never `room`, which was just found to be a different one.
    Leave(account);
    room.Admit(account);
  }
  account.absence.Cancel();
}

void Rooms::Leave(Account& account) {
  Room* room = account.room;
  if (!room) return;
  account.absence.Cancel();
  room->Dismiss(account);
  const Key key{room->Plan().game, room->Plan().id};
  if (!room->HasVisitors() && key.first != Game::Machine) mRooms.erase(key);
}

int Rooms::PlayersAt(const RoomPlan& plan) const {
  if (const auto room = mRooms.find({plan.game, plan.id}); room != mRooms.end())
    return room->second->Players();
  const int lively = plan.seats * 2 / 3;
  if (plan.position < kSteadyTables) return lively;
  const int usual = plan.position < kLivelyTables ? lively : ChanceOf(plan).Between(0, plan.seats - 1);
  // The same within one 10-second period, since `Branch` leaves its source untouched.
  const int drift = ChanceOf(plan).Branch(mFloor.clock.Now() / kDriftPeriod).Between(-1, 1);
  // Leaves at least one seat for the visitor.
  return std::clamp(usual + drift, 0, plan.seats - 1);
}

Random Rooms::ChanceOf(const RoomPlan& plan) const {
  return mFloor.chance.Branch(ToText(plan.game)).Branch(plan.id);
}

Chips Rooms::TotalChips() const {
  Chips total = 0;
  for (const auto& [key, room] : mRooms) total += room->TotalChips();
  return total;
}

}  // namespace quill::server
