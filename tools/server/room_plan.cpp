/*
 * Derives every room from its game, type and position instead of storing a list. `PlanAt` holds
 * all the rules and rejects what is out of range; listing a type and finding an id both go through
 * it, so they agree on which rooms exist.
 */
#include "server/room_plan.h"

#include <algorithm>
#include <span>

namespace quill::server {
namespace {

// Must stay above the room counts below, or the ids of neighbouring types would overlap.
constexpr int kIdsPerType = 100;
constexpr int kTablesPerType = 40;
constexpr int kMachinesPerType = 24;

constexpr std::array kTableStakes{50, 250, 1'000, 5'000, 25'000};
// Runs from dear to cheap, unlike the table stakes, so the cheapest machine type is the last one,
// 7, while the cheapest table type is 2.
constexpr std::array kCreditPrices{1'000, 500, 200, 50, 20, 10};
constexpr std::array kHoldemSeats{9, 2, 6, 5, 9, 4, 6, 9, 3, 7, 8};
constexpr std::array kDominoSeats{7, 5, 7, 5, 7, 5, 6};

std::span<const int> StakesOf(Game game) {
  if (game == Game::Machine) return kCreditPrices;
  return kTableStakes;
}

std::optional<RoomPlan> PlanAt(Game game, int typeIndex, int position) {
  const std::span<const int> stakes = StakesOf(game);
  const int count = game == Game::Machine ? kMachinesPerType : kTablesPerType;
  if (typeIndex < 0 || typeIndex >= std::ssize(stakes) || position < 0 || position >= count)
    return std::nullopt;

  RoomPlan plan{.game = game,
                .type = kFirstRoomType + typeIndex,
                .id = typeIndex * kIdsPerType + position + 1,
                .position = position,
                .stake = stakes[typeIndex]};
  if (game == Game::Machine) return plan;
  plan.seats = game == Game::Holdem ? kHoldemSeats[position % kHoldemSeats.size()]
                                    : kDominoSeats[position % kDominoSeats.size()];
  plan.isFast = position % 5 == 4;
  // Positions 20 to 39 play for double: a type with stake 250 has 500 there.
  if (position >= kTablesPerType / 2) plan.stake *= 2;
  return plan;
}

}  // namespace

std::vector<int> RoomTypesOf(Game game) {
  std::vector<int> types;
  for (int index = 0; index < std::ssize(StakesOf(game)); ++index) types.push_back(kFirstRoomType + index);
  return types;
}

int RoomTypeOrCheapest(Game game, int type) {
  if (std::ranges::count(RoomTypesOf(game), type) > 0) return type;
  const std::span<const int> stakes = StakesOf(game);
  return kFirstRoomType + static_cast<int>(std::ranges::min_element(stakes) - stakes.begin());
}

std::vector<RoomPlan> RoomsOf(Game game, int type) {
  std::vector<RoomPlan> plans;
  if (type < kFirstRoomType) return plans;
  while (const auto plan = PlanAt(game, type - kFirstRoomType, static_cast<int>(plans.size())))
    plans.push_back(*plan);
  return plans;
}

// Undoes the id formula of `PlanAt`: 206 gives type index 2 and position 5. An id such as 200
// gives position -1 and so finds nothing.
std::optional<RoomPlan> FindRoomPlan(Game game, int id) {
  return PlanAt(game, id / kIdsPerType, id % kIdsPerType - 1);
}

}  // namespace quill::server
