/*
 * Handles the betting messages: antes, turns, bets, the collecting of chips and added chips. The
 * shared hand object shows the bets, while the code here adds what is special to dominoes, such as
 * the piles and the peek at the fourth domino. A turn, a bet or a pot update first ends a result
 * that is still being shown.
 */
#include "platform/log.h"
#include "tables/common/bars/user_bar.h"
#include "tables/domino/domino_sound.h"
#include "tables/domino/root.h"

namespace quill::Game5 {

using namespace DominoProto;

// Antes arrive as small blinds. With three players who pay 100 each, three bets are shown but the
// log gets a single line of 100, without a name.
void UIGame5Root::PostAntes(const ChairStatusList& players) {
  bool hasLine = false;
  for (const auto& player : players) {
    if (player.betType != enTPBetState_SMALLBLIND) continue;
    mHand.ShowBet(TableHand::BlindOf(player), false);
    if (!std::exchange(hasLine, true)) mRecord.Moves().AddBetHistory({}, player.betType, player.iTurnJetton);
  }
}

void UIGame5Root::ProcessNoticeBet(const TurnNotice& noticeBet) {
  StopPkCor();
  for (const Ref<TableSeat>& seat : mSeating.Chairs()) AsDomino(seat)->StopShowCard();
  mHand.ProcessNoticeBet(noticeBet);
}

void UIGame5Root::ProcessSendBet(const SC_SUBS_SEND_BET& sendBet) {
  StopPkCor();
  mHand.ShowBet(sendBet, true);
  if (sendBet.betType != enTPBetState_RAISE) return;
  // A raise changes the price of a call, so a call chosen in advance must not stand.
  if (const Ref<TableSeat> seat = SeatAt(sendBet.iCharId); seat && seat->GetIsPlaying())
    mHand.PreSelection().UnSelectCallBtn();
}

void UIGame5Root::ProcessUpdatePotList(const SC_SUBS_UPDATE_POTLIST& updatePotlist) {
  if (updatePotlist.potShow.empty()) return LogError("error pot list from server !");
  StopPkCor();
  // The total comes from `potList`, the layout of the piles from `potShow`. The sound plays only
  // when the total has grown.
  if (mPots->Collect(SumChips(updatePotlist.potList), updatePotlist.potShow)) PlayClip(DOMINO_ADD_CHIPS);
  for (const Ref<TableSeat>& seat : mSeating.Chairs()) AsDomino(seat)->PlayUserHeadAnimation();
  mSeating.ClearTurnChip();
}

void UIGame5Root::ProcessAddChips(const SC_SUBS_ADD_CHIPS& addChips) {
  ShowShuffle(false);
  mHand.ProcessAddChips(addChips);
}

std::string UIGame5Root::BetSound(int betType) const {
  if (betType == enTPBetState_FOLD) return ClipOf(DOMINO_FOLD);
  if (betType == enTPBetState_CHECK) return ClipOf(DOMINO_CHECK);
  // This is a range test and relies on the order of the enum: a state that is moved in between
  // CALL and RAISE gets the chips sound too. Other states have no sound.
  return betType >= enTPBetState_CALL && betType <= enTPBetState_RAISE ? ClipOf(DOMINO_ADD_CHIPS)
                                                                       : std::string();
}

}  // namespace quill::Game5
