#pragma once

// The two games' records in the one form that their shared code reads.

#include <optional>
#include <vector>

#include "net/protocol/client_rooms.h"
#include "net/protocol/domino_proto.h"

namespace quill {

using ClientProto::RoomMember;
using TexaspokerProto::CmpPlayer;
using TexaspokerProto::JackpotRes;
using TexaspokerProto::PotCmpRes;
using TexaspokerProto::SC_SUBS_COMP_CARDS_RES;

/// A room's settings and running hand. A domino room reads as one too, less what only that game has.
using RoomSettings = ClientProto::FixRoomTexasInfo;
using HandStatus = TexaspokerProto::SC_SUBS_GAME_STATUS;
using ChairStatusList = std::vector<TexaspokerProto::ChairStatus>;

/// A turn notice of either game; the other game's pot presets stay switched off.
struct TurnNotice : TexaspokerProto::SC_SUBS_NOTICE_BET {
  TurnNotice() = default;
  TurnNotice(const TexaspokerProto::SC_SUBS_NOTICE_BET& notice) : SC_SUBS_NOTICE_BET(notice) {}
  TurnNotice(const DominoProto::SC_SUBS_NOTICE_BET& notice);

  bool bCanPot1 = false;
  bool bCanPot3 = false;
  bool bCanPot5 = false;
  std::int64_t iPot = 0;
};

ChairStatusList SharedChairs(const std::vector<DominoProto::ChairStatus>& chairs);

/// Takes the player's balance from a message; one that carries none leaves it as it was.
void TakeBalance(const std::optional<std::int64_t>& balance);

/// Sums and differences of amounts from the wire stop at the limits of their type.
std::int64_t AddChips(std::int64_t a, std::int64_t b);
std::int64_t SumChips(const std::vector<std::int64_t>& amounts);
/// Never below 0.
std::int64_t TakeChips(std::int64_t from, std::int64_t amount);

}  // namespace quill
