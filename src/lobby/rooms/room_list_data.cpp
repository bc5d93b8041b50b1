/*
 * Builds the room table from a reply that names rooms in compact lists of ids and ranges. The
 * rooms are added and indexed first; properties and player counts then look them up by id, so that
 * order matters. A malformed list or too many mentions makes the whole result empty instead of
 * half filled.
 */
#include "lobby/rooms/room_list_data.h"

#include <algorithm>

#include "core/strings.h"

namespace quill {
namespace {

/// A sound reply names a room once for each of four properties. Many long ranges would stall the window.
constexpr std::int64_t kMostMentions = 5 * std::int64_t{RoomListData::kMostRooms};

/// Calls `visit(id, number)` for each room that `tokens` names. False, part way, when they are malformed.
template <class Visit>
bool ForEachRoom(const std::string& tokens, Visit visit) {
  std::int64_t named = 0;
  for (const std::string& piece : Split(tokens, ',')) {
    if (piece.empty()) continue;
    const std::vector<std::string> ends = Split(piece, '-');
    // "12-15" visits the ids 12, 13, 14 and 15, written anew from the numbers. A single id keeps
    // its own spelling.
    const bool isRange = ends.size() > 1;
    const std::optional<int> first = ParseInt(ends[0]);
    const std::optional<int> last = isRange ? ParseInt(ends[1]) : first;
    if (!first || !last) return false;
    // The sum is done in 64 bits, where the width of a range of ints cannot overflow. A reversed
    // range such as "9-5" gives -3, counts as 0 and visits nothing. The limit is checked before
    // the visits, so a huge range costs no work.
    named += std::max<std::int64_t>(std::int64_t{*last} - *first + 1, 0);
    if (named > RoomListData::kMostRooms) return false;
    // The 64-bit counter can pass the largest int, so a range that ends there still stops.
    for (std::int64_t number = *first; number <= *last; ++number) {
      visit(isRange ? std::to_string(number) : piece, static_cast<int>(number));
    }
  }
  return true;
}

}  // namespace

std::optional<RoomListData> RoomListData::MakeRoomListData(
    const ClientProto::SC_CMD_QUERY_ROOMLIST_body& reply) {
  RoomListData data;
  const bool isSound = data.AddRooms(reply.roomList.roomId.value_or("")) &&
                       data.SetProperties(reply.roomList) && data.SetRoomListsCurMember(reply.playerCount);
  return isSound ? std::optional(std::move(data)) : std::nullopt;
}

bool RoomListData::AddRooms(const std::string& tokens) {
  return ForEachRoom(tokens, [this](const std::string& id, int number) {
    // Taken before the room is added, the size is the index that the room will have.
    mIndex.try_emplace(id, mRooms.size());
    mRooms.push_back({.roomId = id, .number = number});
  });
}

template <class Change>
bool RoomListData::ChangeRooms(const std::string& tokens, Change change) {
  const bool isSound = ForEachRoom(tokens, [&](const std::string& id, int /*number*/) {
    // Mentions add up over all the property lists of the reply, and ids that match no room count
    // as well.
    ++mMentions;
    if (RoomInfo* room = Find(id)) change(*room);
  });
  return isSound && mMentions <= kMostMentions;
}

bool RoomListData::SetProperties(const ClientProto::RoomList& list) {
  if (!ChangeRooms(list.fastRoom, [](RoomInfo& room) { room.isFast = true; })) return false;
  // The position in the list is the number of seats: entry 6 names the rooms for six.
  for (int seats = 0; seats < std::ssize(list.maxMemberRoomId); ++seats) {
    if (!ChangeRooms(list.maxMemberRoomId[seats], [seats](RoomInfo& room) { room.maxmember = seats; }))
      return false;
  }
  const auto setLimits = [this](const ClientProto::RoomMinMax& limits) {
    return ChangeRooms(limits.room, [&](RoomInfo& room) {
      room.minCoin = limits.min;
      room.maxCoin = limits.max;
    });
  };
  const auto setBlinds = [this](const ClientProto::RoomBlind& blinds) {
    return ChangeRooms(blinds.room, [&](RoomInfo& room) {
      room.smallBlind = blinds.small;
      room.bigBlind = blinds.big;
    });
  };
  return std::ranges::all_of(list.minMax, setLimits) && std::ranges::all_of(list.blind, setBlinds);
}

bool RoomListData::SetRoomListsCurMember(const ClientProto::RoomPlayerCount& playerCount) {
  if (playerCount.startRoomId.empty()) return true;
  const std::optional<int> start = ParseInt(playerCount.startRoomId);
  if (!start) return false;
  // A malformed count leaves its room as it was, and the others are still counted.
  std::int64_t number = *start;
  // Counts belong to consecutive ids from the start, and an empty piece means 0. A start of 101
  // with "3,,5" gives 3 to room 101, 0 to 102 and 5 to 103. The number moves on even when no such
  // room exists, which keeps the later counts in line.
  for (const std::string& piece : Split(playerCount.count, ',')) {
    const std::optional<int> count = piece.empty() ? 0 : ParseInt(piece);
    RoomInfo* room = Find(std::to_string(number++));
    if (room && count) room->curMember = *count;
  }
  return true;
}

// The pointer holds only until mRooms grows, which happens in AddRooms alone.
RoomInfo* RoomListData::Find(const std::string& roomId) {
  const auto found = mIndex.find(roomId);
  return found == mIndex.end() ? nullptr : &mRooms[found->second];
}

}  // namespace quill
