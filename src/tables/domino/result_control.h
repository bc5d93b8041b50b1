#pragma once

#include "tables/common/result_sequencer.h"

namespace quill::Game5 {

/// The end of a domino hand. A large jackpot of the player's has a sound of its own.
class UIGame5ResultControl : public ResultSequencer {
 private:
  static constexpr std::int64_t mBigWinCount = 100'000;

  void PlayWinSound() override;
  bool ProcessJackpotWin() override;
};

}  // namespace quill::Game5
