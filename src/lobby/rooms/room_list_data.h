#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "net/protocol/client_rooms.h"

namespace quill {

/// One hold'em or domino room.
struct RoomInfo {
  std::string roomId;  ///< as the server wrote it: "07" is another room than "7"
  int number = 0;      ///< the value of `roomId`
  int maxmember = 0;
  int curMember = 0;
  bool isFast = false;
  std::int64_t minCoin = 0;
  std::int64_t maxCoin = 0;
  std::int64_t smallBlind = 0;
  std::int64_t bigBlind = 0;
};

/// The rooms of one reply, unpacked from the server's lists of numbers and ranges, such as "1-3,7".
class RoomListData {
 public:
  /// A list that names more is malformed.
  static constexpr std::int64_t kMostRooms = 100'000;

  /// None when the reply is malformed.
  static std::optional<RoomListData> MakeRoomListData(const ClientProto::SC_CMD_QUERY_ROOMLIST_body& reply);

  /// False, with nothing changed, when the first room is malformed. A malformed count leaves its room alone.
  [[nodiscard]] bool SetRoomListsCurMember(const ClientProto::RoomPlayerCount& playerCount);

  /// In the reply's order.
  const std::vector<RoomInfo>& Rooms() const { return mRooms; }

 private:
  bool AddRooms(const std::string& tokens);
  bool SetProperties(const ClientProto::RoomList& list);
  template <class Change>
  bool ChangeRooms(const std::string& tokens, Change change);
  /// The first room of that id, or null.
  RoomInfo* Find(const std::string& roomId);

  std::vector<RoomInfo> mRooms;
  std::unordered_map<std::string, std::size_t> mIndex;
  std::int64_t mMentions = 0;  ///< how many rooms the properties have named so far
};

}  // namespace quill
