#pragma once

#include <optional>
#include <string_view>

#include "tables/common/table_records.h"

namespace quill {

/// The seated players of the room that `LobbyManager` holds, which the tables keep in step.
struct MemberList {
  /// The player's own chair; -1 for a spectator.
  static int MyChair();
  /// Whether the player has no seat.
  static bool IsWatch();
  static bool IsFull();

  /// A player who is listed already moves, and keeps name and avatar.
  static void SitDown(const RoomMember& member);
  static void StandUp(int chair);
  static void SetJetton(std::string_view playerId, std::int64_t jetton);
};

/// Decoded afresh from the held room; none, and logged, when that fails.
std::optional<RoomSettings> ReadRoomSettings();

}  // namespace quill
