/*
 * Keeps one seat's player, round bet and last action, and shows them through the game view or the
 * watch view, whichever the mode selects. InitMode sets the mode, so it must come before
 * SetDisplay, which picks the view by it. In the default mode forwarded calls are dropped. A seat
 * other than the player's own has one view under both names.
 */
#include "tables/common/table_seat.h"

#include "core/page.h"
#include "tables/common/table_root.h"

namespace quill {
namespace {

/// Shows `view` of the two, or with null neither.
void ShowView(const Ref<SeatView>& game, const Ref<SeatView>& watch, const Ref<SeatView>& view) {
  for (const Ref<SeatView>& each : {game, watch}) each->SetActive(each == view);
}

}  // namespace

void TableSeat::Bind(Binder& binder) {
  QUILL_BIND(binder, mUIGame4PlayerPokerGame, mUIGame4PlayerPokerWatch, mTalk);
  mEmptyChair.Bind(binder);
}

void TableSeat::OnBound() {
  // The chair number is fetched through a function because SetDisplay may change it later.
  mEmptyChair.Wire(
      *this, [this] { return mChairID; }, [this] { OnSitDownOffered(); });
  mTalk->KeepClearOf([this] { return mTable ? mTable->ResultParts() : ResultParts(); });
}

void TableSeat::SetTable(const Ref<TableRoot>& table) {
  mTable = table;
  mEmptyChair.SetTable(table);
  mUIGame4PlayerPokerGame->SetTable(table);
  mUIGame4PlayerPokerWatch->SetTable(table);
}

Ref<SeatView> TableSeat::View() const {
  if (mMode == enPlayerMode_Default) return {};
  return mMode == enPlayerMode_Game ? mUIGame4PlayerPokerGame : mUIGame4PlayerPokerWatch;
}

void TableSeat::InitMode(enPlayerMode mode, bool bShow) {
  InitData();
  mMode = mode;
  SetActive(bShow);
}

void TableSeat::InitData() {
  mID.clear();
  mName.clear();
  mTurnAllChip = 0;
  mIsPlaying = false;
}

void TableSeat::SetDisplay(const RoomMember* roomMember, int iChairID) {
  mChairID = iChairID;
  InitStatus();
  if (!roomMember) return ShowEmptyChair();
  mID = roomMember->id;
  mName = roomMember->name;
  mEmptyChair.ShowPlayer();
  ShowView(mUIGame4PlayerPokerGame, mUIGame4PlayerPokerWatch, View());
  Forward(&SeatView::SetDisplay, *roomMember);
}

void TableSeat::InitStatus() {
  ClearStartUpChip();
  InitViews();
}

void TableSeat::InitViews() {
  mUIGame4PlayerPokerGame->InitStatus();
  // For other seats this would reset the same view twice.
  if (IsZeroPlayer()) mUIGame4PlayerPokerWatch->InitStatus();
  InitPlayerWin();
}

void TableSeat::InitPlayerWin() {
  mUIGame4PlayerPokerGame->InitPlayerWin();
  mUIGame4PlayerPokerWatch->InitPlayerWin();
}

void TableSeat::InitStandUp(std::int64_t lTurnJetton) {
  // InitData zeroes the round's total, which is why the bet comes in as an argument. InitViews is
  // called instead of InitStatus, so a start-up chip already showing is not cleared.
  InitData();
  InitViews();
  ShowEmptyChair();
  if (lTurnJetton > 0) OpenStartUpChip(lTurnJetton, true);
}

void TableSeat::ShowEmptyChair() {
  ShowView(mUIGame4PlayerPokerGame, mUIGame4PlayerPokerWatch, {});
  mMode == enPlayerMode_Watch ? SetSitDownButtonShow() : mEmptyChair.ShowInvite();
}

void TableSeat::ShowHistoryChair(bool isTaken) {
  ShowView(mUIGame4PlayerPokerGame, mUIGame4PlayerPokerWatch, mUIGame4PlayerPokerGame);
  isTaken ? mEmptyChair.ShowPlayer() : mEmptyChair.ShowInvite();
  if (!isTaken) mUIGame4PlayerPokerGame->HideZhuangjia();
}

void TableSeat::UserHeadShow(int betState, std::int64_t iChip, bool isImmediately) {
  const bool hasView = mUIGame4PlayerPokerGame->IsActive() || mUIGame4PlayerPokerWatch->IsActive();
  // With no view on screen to carry the chips, they go on the start-up chip.
  if (iChip > 0 && !hasView) OpenStartUpChip(iChip, false);
  // iChip is the increase, not the total: with 50 already in, a bet of 30 makes the view show 80.
  mTurnAllChip = AddChips(mTurnAllChip, iChip);
  mBetState = betState;
  Forward(&SeatView::UserHeadShow, betState, mTurnAllChip, isImmediately);
}

void TableSeat::SetDPlayer(bool isDPlayer, const Ref<Node>& oldDTra, bool isImmediately) {
  if (isDPlayer) return Forward(&SeatView::SetDPlayer, true, oldDTra, isImmediately);
  // The mark may have been set while the seat was in the other mode, so both views are cleared.
  mUIGame4PlayerPokerGame->SetDPlayer(false, {}, false);
  mUIGame4PlayerPokerWatch->SetDPlayer(false, {}, false);
}

void TableSeat::SetCardTypeShow(const std::string& cardTypeShowStr, float delayTime) {
  if (!IsZeroPlayer() || mMode != enPlayerMode_Game) return;
  mUIGame4PlayerPokerGame->SetCardTypeAndFeeShow(cardTypeShowStr, delayTime);
}

void TableSeat::FoldHandCardAnimation() {
  if (const Ref<DealWidget> cards = GetSendAnimation()) cards->PlayFold();
}

}  // namespace quill
