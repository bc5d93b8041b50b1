/*
 * Puts a running hand back on the table from the server's snapshot of it. BeginRebuild wipes what
 * the previous hand left, then takes the player's balance and jackpot choice. RestoreSeats fills
 * the seats from the snapshot's entries, and the remaining steps bring back the player's own
 * controls and the countdown. The wipe has to come first, because the seats add restored bets to
 * what they already hold, and the entries can switch mIsGameStart on but not off.
 */
#include "core/page.h"
#include "tables/common/bars/buy_jackpot.h"
#include "tables/common/table_hand.h"

namespace quill {

using namespace TexaspokerProto;

namespace {

const ChairStatus* FindMyEntry(const HandStatus& gameStatus) {
  const ChairStatusList& entries = gameStatus.chairStatusList;
  const auto mine = std::ranges::find(entries, MemberList::MyChair(), &ChairStatus::charId);
  return mine == entries.end() || MemberList::IsWatch() ? nullptr : &*mine;
}

/// Shows the round's bet with the last action.
void RestoreBet(TableSeat& seat, const ChairStatus& entry, bool isImmediately) {
  const bool isFolded = entry.betType == enTPBetState_FOLD;
  if (isFolded) {
    seat.SetShowHeadMaskShow();
    seat.FoldHandCard();
  }
  const bool hasActed = entry.betType > enTPBetState_FOLD;
  // An action other than fold or all-in is shown even with 0 chips; an all-in shows only with
  // chips from this round.
  if (entry.iTurnJetton > 0 || (hasActed && entry.betType != enTPBetState_ALLIN)) {
    seat.UserHeadShow(hasActed ? entry.betType : enTPBetState_FOLD, entry.iTurnJetton, isImmediately);
  }
  // UserHeadShow stores the state passed to it, and that is FOLD for a player with chips in but no
  // action yet; the entry's own state therefore goes in last.
  seat.SetBetState(entry.betType);
}

}  // namespace

void TableHand::BeginRebuild(const HandStatus& gameStatus) {
  mZhuangJiaChair = gameStatus.button;
  mIsGameStart = false;
  mCheckCardEndTime = 0;
  mGameResultControl->Stop();
  mSeating.ClearTurnChip();
  mSeating.ClearBetState();
  mSeating.ClearIsPlaying();
  UGUITools::Pop(mKind.pages.winJackpot);
  mAddChipsButton->SetActive(false);
  ShowHandNumber(gameStatus.gameUniqueId);
  ShowBoughtJackpot(0);
  MoveDealerMark(true);
  mGrilAni->ClearGirlMove();
  RestoreAccount(gameStatus);
}

void TableHand::RestoreAccount(const HandStatus& gameStatus) {
  const ChairStatus* mine = FindMyEntry(gameStatus);
  mGame4BuyJackpot->Init();
  mGame4BuyJackpot->SetBuyChoose(mine ? mine->thisTurnBuyJackpot : 0);
  // The player's own entry takes precedence; without one, a negative amount means that no balance
  // is taken.
  if (mine) return TakeBalance(mine->allPacketJetton);
  if (gameStatus.myAllPackageMoney >= 0) TakeBalance(gameStatus.myAllPackageMoney);
}

void TableHand::RestoreSeats(const HandStatus& gameStatus, bool isImmediately) {
  for (const ChairStatus& entry : gameStatus.chairStatusList) {
    const Ref<TableSeat> seat = mSeating.SeatAt(entry.charId);
    if (!seat) continue;
    // SetGoldDisplay hands the seat's playing flag on to the view, so the flag is set before it.
    seat->SetIsPlaying(entry.isPlaying);
    seat->SetGoldDisplay(entry.totalJetton);
    RestoreBet(*seat, entry, isImmediately);
    if (!entry.isPlaying) seat->SetShowHeadMaskShow();
    mIsGameStart = mIsGameStart || entry.isPlaying;
  }
  const Ref<TableSeat> mine = mSeating.MySeat();
  if (mIsGameStart && mine && mine->IsZeroPlayer() && !mine->GetIsPlaying()) mine->SetWaitGameNext(true);
}

const ChairStatus* TableHand::RestoreMyEntry(const HandStatus& gameStatus) {
  const ChairStatus* mine = FindMyEntry(gameStatus);
  if (!mine || !mine->isPlaying || !mSeating.MySeat()) return nullptr;
  mine->betType == enTPBetState_FOLD ? OfferAddChips(mine->totalJetton) : CloseTakeInCoinPage();
  ShowBoughtJackpot(mine->lastTurnBuyJackpot);
  return mine;
}

std::vector<Ref<TableSeat>> TableHand::OthersInHand(const HandStatus& gameStatus) const {
  std::vector<Ref<TableSeat>> others;
  for (const ChairStatus& entry : gameStatus.chairStatusList) {
    if (entry.charId == MemberList::MyChair() || !entry.isPlaying || entry.betType == enTPBetState_FOLD)
      continue;
    if (const Ref<TableSeat> seat = mSeating.SeatAt(entry.charId)) others.push_back(seat);
  }
  return others;
}

bool TableHand::IsMyTurn(const HandStatus& gameStatus) {
  return !MemberList::IsWatch() && gameStatus.curOpChair == MemberList::MyChair();
}

void TableHand::RestoreTurn(const HandStatus& gameStatus) {
  // This test comes before the early return, so the bar is opened even when no turn is running.
  if (!IsMyTurn(gameStatus)) ProcessOpenUserBar();
  if (gameStatus.curOpRemainSec < 1 || gameStatus.curOpChair < 0) return;
  if (const Ref<TableSeat> seat = mSeating.SeatAt(gameStatus.curOpChair)) {
    seat->PlayTimeCutDown(gameStatus.curOpRemainSec, gameStatus.curOpAllSce);
  }
}

}  // namespace quill
