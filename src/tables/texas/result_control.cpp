/*
 * Supplies the hold'em win sound and passes the player's jackpot on to OnShowJackPotWin.
 */
#include "tables/texas/result_control.h"

#include "core/sound.h"
#include "engine/templates.h"

namespace quill {

QUILL_SCRIPT(UIGameResultControl)

void UIGameResultControl::PlayWinSound() { PlaySound(SoundConfig::TEXAS_game_win); }

bool UIGameResultControl::ProcessJackpotWin() {
  const JackpotRes* jackpot = MyJackpot();
  if (!jackpot || !OnShowJackPotWin) return false;
  // The final stack comes from the player's own compare entry; without one the result is false, as
  // without a jackpot or listener.
  const auto mine = std::ranges::find(mResultData.AllPlayerCmpRes, jackpot->CharId, &CmpPlayer::CharId);
  if (mine == mResultData.AllPlayerCmpRes.end()) return false;
  OnShowJackPotWin(*jackpot, mine->totalJetton);
  return true;
}

}  // namespace quill
