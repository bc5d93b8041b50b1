#pragma once

#include "tables/common/result_sequencer.h"

namespace quill {

/// The end of a hold'em hand. Its jackpot page takes the player's final stack along.
class UIGameResultControl : public ResultSequencer {
 private:
  void PlayWinSound() override;
  bool ProcessJackpotWin() override;
};

}  // namespace quill
