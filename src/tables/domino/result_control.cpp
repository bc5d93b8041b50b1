/*
 * Chooses the sound for a won hand and raises the jackpot event, both from the result that the
 * base sequencer holds.
 */
#include "tables/domino/result_control.h"

#include "engine/templates.h"
#include "tables/common/member_list.h"
#include "tables/domino/domino_sound.h"

namespace quill::Game5 {

QUILL_SCRIPT(UIGame5ResultControl)

void UIGame5ResultControl::PlayWinSound() {
  const bool isBig = std::ranges::any_of(mResultData.AllJackpotWinRes, [](const JackpotRes& win) {
    // One entry must reach the limit by itself: two jackpots of 60,000 play the ordinary sound.
    return win.CharId == MemberList::MyChair() && win.winJetton >= mBigWinCount;
  });
  PlayClip(isBig ? DOMINO_BIG_WIN : DOMINO_WIN);
}

bool UIGame5ResultControl::ProcessJackpotWin() {
  if (const JackpotRes* jackpot = MyJackpot(); jackpot && OnShowJackPotWin) OnShowJackPotWin(*jackpot, 0);
  return false;
}

}  // namespace quill::Game5
