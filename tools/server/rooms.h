#pragma once

#include <map>
#include <memory>

#include "server/room.h"

namespace quill::server {

/// All rooms. A table exists only while somebody visits it; a machine from its first use on.
class Rooms {
 public:
  explicit Rooms(Floor& floor) : mFloor(floor) {}

  /// Opens the room if need be.
  [[nodiscard]] Room& At(const RoomPlan& plan);
  /// Moves the account here from wherever it was.
  void Enter(Account& account, Room& room);
  void Leave(Account& account);
  /// The seated players of a table; where nobody visits, the bots that a visitor would find.
  [[nodiscard]] int PlayersAt(const RoomPlan& plan) const;
  [[nodiscard]] Chips TotalChips() const;

 private:
  using Key = std::pair<Game, int>;

  [[nodiscard]] std::unique_ptr<Room> Open(const RoomPlan& plan);
  [[nodiscard]] Random ChanceOf(const RoomPlan& plan) const;

  Floor& mFloor;
  std::map<Key, std::unique_ptr<Room>> mRooms;
  int mTablesOpened = 0;
};

}  // namespace quill::server
