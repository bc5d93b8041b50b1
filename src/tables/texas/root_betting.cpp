/*
 * Shows the blinds as ordinary bets, moves the round's bets to the pot and picks the sound of a
 * bet.
 */
#include "core/sound.h"
#include "tables/texas/root.h"

namespace quill {

using namespace TexaspokerProto;

void UIGame4Root::PostBlinds(const ChairStatusList& players) {
  // Searching by type posts the small blind before the big one whatever the order of the list; a
  // blind nobody holds is skipped.
  for (const int blind : {enTPBetState_SMALLBLIND, enTPBetState_BIGBLIND}) {
    const auto player = std::ranges::find(players, blind, &ChairStatus::betType);
    if (player != players.end()) ProcessSendBet(TableHand::BlindOf(*player));
  }
  // Several newcomers can owe a blind, so this goes through the whole list.
  for (const ChairStatus& player : players) {
    if (player.betType == enTPBetState_BIGBLIND_NEWPLAYER) ProcessSendBet(TableHand::BlindOf(player));
  }
}

void UIGame4Root::ProcessUpdatePotList(const SC_SUBS_UPDATE_POTLIST& updatePotlist) {
  for (const Ref<TableSeat>& seat : mSeating.Chairs())
    seat->GetComponent<UIGame4Player>()->PlayUserHeadAnimation();
  // The pot takes the sum of the list as its new total, not an addition.
  mPot->Collect(SumChips(updatePotlist.potList));
}

std::string UIGame4Root::BetSound(int betType) const {
  switch (betType) {
    case enTPBetState_FOLD: return std::string(SoundConfig::TEXAS_card_fold);
    case enTPBetState_CHECK: return std::string(SoundConfig::TEXAS_check);
    default: return std::string(SoundConfig::TEXAS_moving_onto_table);
  }
}

}  // namespace quill
