#include "core/page.h"
#include "tables/common/table_root.h"

namespace quill {

void TableRoot::WireSequencer() {
  // The sequencer is of this table's scene, and ends with it.
  ResultSequencer& sequencer = *mGameResultControl;
  sequencer.OnShowPlayerCard = [this](const SC_SUBS_COMP_CARDS_RES& compCardsRes) {
    mShowdown.ShowPlayerCard(compCardsRes, [this] { OnRevealed(); });
  };
  sequencer.OnShowPot = [this](const PotCmpRes& pot, bool isLastOne) { ShowPot(pot, isLastOne); };
  sequencer.OnEnd = [this] {
    if (mShowdown.IsShowing()) mHand.ClearAll();
  };
  sequencer.OnShowJackPotWin = [this](const JackpotRes& jackpot, std::int64_t finalJetton) {
    ShowJackPotWin(jackpot, finalJetton);
  };
  sequencer.OnSetFinalJetton = std::bind_front(&Showdown::SetResultFinalJetton, &mShowdown);
}

}  // namespace quill
