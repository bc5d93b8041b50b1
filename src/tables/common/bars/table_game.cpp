/*
 * Passes bets to the LobbyManager method in sendBet, which must be set.
 */
#include "tables/common/bars/table_game.h"

#include "model/lobby_manager.h"

namespace quill {

void TableGame::SendBet(int betType, std::int64_t betCount) const {
  (LobbyManager::GetInstance().*sendBet)(betType, betCount);
}

}  // namespace quill
