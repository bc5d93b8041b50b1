#include "core/page.h"
#include "tables/common/table_root.h"

namespace quill {

void TableRoot::WireSequencer() {
  // The sequencer is of this table's scene, and ends with it.
  ResultSequencer& sequencer = *mGameResultControl;
  sequencer.OnShowPlayerCard = std::bind_front(&TableRoot::ShowPlayerCard, this);
  sequencer.OnShowPot = [this](const PotCmpRes& pot, bool isLastOne) { ShowPot(pot, isLastOne); };
  sequencer.OnEnd = std::bind_front(&TableRoot::EndShow, this);
  sequencer.OnShowJackPotWin = [this](const JackpotRes& jackpot, std::int64_t finalJetton) {
    ShowJackPotWin(jackpot, finalJetton);
  };
  sequencer.OnSetFinalJetton = std::bind_front(&TableRoot::SetResultFinalJetton, this);
}

}  // namespace quill
