/*
 * Puts a hand's result on the seats in separate steps that keep no progress of their own, so the
 * caller decides their order and timing. Cards are turned by chair number, while winners and final
 * stacks are matched by player id, which passes over anyone who has left.
 */
#include "tables/common/showdown.h"

#include "tables/common/member_list.h"

namespace quill {

void Showdown::Begin() {
  mIsStartPlayResult = true;
  mSeating.ClearTurnChip();
  mSeating.ClearBetState();
  for (const Ref<TableSeat>& seat : mSeating.Chairs()) seat->ClearStartUpChip();
}

void Showdown::ShowPlayerCard(const SC_SUBS_COMP_CARDS_RES& compCardsRes,
                              const std::function<void()>& onRevealed) const {
  for (const Ref<TableSeat>& seat : mSeating.Chairs()) seat->Forward(&SeatView::SetNotShowAllInEffect);
  for (const CmpPlayer& player : compCardsRes.AllPlayerCmpRes) {
    // The own cards are not turned here, and a player without hole cards in the result has nothing
    // to show; neither runs `onRevealed`.
    if (player.CharId == MemberList::MyChair() || player.holeCards.empty()) continue;
    if (const Ref<TableSeat> seat = mSeating.SeatAt(player.CharId)) {
      seat->Forward(&SeatView::ResultShowHandCard, player.holeCards);
      onRevealed();
    }
  }
}

void Showdown::PayWinners(const PotCmpRes& potCmpRes,
                          const std::function<void(const CmpPlayer&)>& takeFromPot) const {
  // Ends the timers and any earlier win effect at all seats first, so that only this result's
  // winners are marked.
  for (const Ref<TableSeat>& seat : mSeating.Chairs()) {
    seat->CloseTimeCutDownAnimation();
    seat->InitPlayerWin();
  }
  for (const CmpPlayer& winner : potCmpRes.CmpPlayerList) {
    const Ref<TableSeat> seat = mSeating.Find(winner.playerid);
    if (!seat) continue;
    seat->Forward(&SeatView::ResultShowWinAnimation, potCmpRes);
    takeFromPot(winner);
    seat->Forward(&SeatView::PlayGetChipAnimation, winner.winJetton, winner.totalJetton, winner.feeJetton);
  }
}

bool Showdown::IsWonByFolds(const PotCmpRes& potCmpRes) {
  return potCmpRes.CmpPlayerList.size() == 1 && potCmpRes.CmpPlayerList.front().directOver;
}

void Showdown::MarkWinningHands(const PotCmpRes& potCmpRes) const {
  // Must come before the winners' loop, which would otherwise have its highlighted cards greyed
  // again.
  for (const Ref<TableSeat>& seat : mSeating.Chairs()) seat->Forward(&SeatView::AllGray);
  for (const CmpPlayer& winner : potCmpRes.CmpPlayerList) {
    if (const Ref<TableSeat> seat = mSeating.Find(winner.playerid)) {
      seat->Forward(&SeatView::ProcessResultPokerInfo, winner, potCmpRes.ShowKeyCard);
    }
  }
}

void Showdown::SetResultFinalJetton(const std::vector<CmpPlayer>& allPlayerCmpRes,
                                    bool didShowMeBecauseJackpot) const {
  for (const CmpPlayer& player : allPlayerCmpRes) {
    const Ref<TableSeat> seat = mSeating.Find(player.playerid);
    // A spectator has no own seat, so the comparison holds for each seat found and all their
    // stacks are set.
    if (seat && (didShowMeBecauseJackpot || seat != mSeating.MySeat())) seat->SetChips(player.totalJetton);
  }
}

}  // namespace quill
