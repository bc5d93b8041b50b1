/*
 * Edits the member list inside the room record that `LobbyManager` holds, so no second copy has to
 * be kept in step. Each function fetches the room anew; without one, the edits do nothing and
 * `ReadRoomSettings` returns none. Seating and chip updates find a player by id, while standing up
 * goes by chair.
 */
#include "tables/common/member_list.h"

#include "model/lobby_manager.h"
#include "net/protocol/json.h"
#include "platform/log.h"

namespace quill {
namespace {

ClientProto::SC_CMD_ROOM_ENTER_body* Room() { return LobbyManager::GetInstance().roomEnterBody.get(); }

RoomMember* FindMember(std::string_view playerId) {
  if (!Room()) return nullptr;
  std::vector<RoomMember>& members = Room()->memberlist;
  const auto found = std::ranges::find(members, playerId, &RoomMember::id);
  return found == members.end() ? nullptr : &*found;
}

}  // namespace

int MemberList::MyChair() { return LobbyManager::GetInstance().GetMasterChairIDReal(); }

bool MemberList::IsWatch() { return MyChair() < 0; }

// False without a room, so that answer alone does not prove a free chair.
bool MemberList::IsFull() { return Room() && std::ssize(Room()->memberlist) >= Room()->roomInfo.maxmember; }

void MemberList::SitDown(const RoomMember& member) {
  if (!Room()) return;
  // A chair holds one player: whoever the server last seated there.
  std::erase_if(Room()->memberlist, [&](const RoomMember& other) {
    // A negative chair evicts nobody, and the member's own entry is spared so that it can be
    // updated below.
    return member.chair >= 0 && other.chair == member.chair && other.id != member.id;
  });
  // Looked up after the erasure, which shifts entries and could leave an earlier pointer on the
  // wrong one.
  if (RoomMember* listed = FindMember(member.id)) {
    listed->ip = member.ip;
    listed->chair = member.chair;
    listed->bReady = member.bReady;
    listed->jetton = member.jetton;
  } else {
    Room()->memberlist.push_back(member);
  }
}

void MemberList::StandUp(int chair) {
  if (!Room()) return;
  std::erase_if(Room()->memberlist, [chair](const RoomMember& member) { return member.chair == chair; });
}

void MemberList::SetJetton(std::string_view playerId, std::int64_t jetton) {
  if (RoomMember* listed = FindMember(playerId)) listed->jetton = jetton;
}

std::optional<RoomSettings> ReadRoomSettings() {
  if (!Room()) return std::nullopt;
  std::string error;
  auto settings = FromJson<RoomSettings>(Room()->roomInfo.fixRoomPrivate, &error);
  if (!settings) LogError("fixRoomTexasInfo is null !! {}", error);
  return settings;
}

}  // namespace quill
