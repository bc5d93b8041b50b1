/*
 * Stores a room's ids and settings, and compares a stack with its limit.
 */
#include "tables/common/room_record.h"

namespace quill {

void RoomRecord::TakeRoom(std::string gameId, std::string roomId, const RoomSettings& settings) {
  mFixRoomTexasInfoCache = settings;
  mGameID = std::move(gameId);
  mRoomID = std::move(roomId);
}

bool RoomRecord::IsBelowMaxGold(std::int64_t stack) const {
  // False while there are no settings, and at exactly the limit.
  return mFixRoomTexasInfoCache && stack < mFixRoomTexasInfoCache->maxGold;
}

}  // namespace quill
