#pragma once

#include <cstdint>

#include "net/protocol/fields.h"

namespace quill::ClientProto {

/// The settings of a hold'em or a domino room, with the game's own record of the running hand. Each game
/// names its own: `ClientProto::FixRoomTexasInfo` and `DominoProto::FixRoomTexasInfo`.
template <class GameStatus>
struct FixRoomSettings {
  std::int64_t minGold = 0;  ///< the smallest buy-in
  std::int64_t maxGold = 0;
  std::int64_t smallStake = 0;  ///< the small blind
  std::int64_t bigStake = 0;
  int royalFlushTimes = 0;
  int straightFlushTimes = 0;
  int fourKindTimes = 0;
  int fullHouseTimes = 0;
  std::int64_t buyjackpot1 = 0;
  std::int64_t buyjackpot2 = 0;
  std::int64_t buyjackpot3 = 0;
  GameStatus gameStatus;
  QUILL_FIELDS(minGold, maxGold, smallStake, bigStake, royalFlushTimes, straightFlushTimes, fourKindTimes,
               fullHouseTimes, buyjackpot1, buyjackpot2, buyjackpot3, gameStatus)
};

}  // namespace quill::ClientProto
