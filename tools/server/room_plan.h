#pragma once

#include <array>
#include <optional>

#include "server/basics.h"

namespace quill::server {

constexpr int kFirstRoomType = 2;

/// What is fixed about a room, whether or not anybody has entered it.
struct RoomPlan {
  Game game{};
  int type = 0;
  int id = 0;
  /// Its place in its list, from 0.
  int position = 0;
  int seats = 1;
  bool isFast = false;
  /// The small blind, the ante, or at a machine the price of one credit.
  Chips stake = 0;

  [[nodiscard]] Chips BigStake() const { return 2 * stake; }
  [[nodiscard]] Chips LeastBuyIn() const { return 20 * BigStake(); }
  [[nodiscard]] Chips MostBuyIn() const { return 200 * BigStake(); }
  [[nodiscard]] std::array<Chips, 3> JackpotStakes() const {
    return {BigStake(), 2 * BigStake(), 5 * BigStake()};
  }
  [[nodiscard]] Millis TurnTime() const { return Millis{isFast ? 10'000 : 20'000}; }
};

/// Ascending.
[[nodiscard]] std::vector<int> RoomTypesOf(Game game);
/// `type` if the game has it, else its cheapest.
[[nodiscard]] int RoomTypeOrCheapest(Game game, int type);
/// With consecutive ids; none for an unknown type.
[[nodiscard]] std::vector<RoomPlan> RoomsOf(Game game, int type);
[[nodiscard]] std::optional<RoomPlan> FindRoomPlan(Game game, int id);

}  // namespace quill::server
