#include "tables/common/table_seat.h"

#include "core/page.h"
#include "model/login_manager.h"
#include "tables/common/table_root.h"

namespace quill {

void TableSeat::Bind(Binder& binder) {
  QUILL_BIND(binder, mUIGame4PlayerPokerGame, mUIGame4PlayerPokerWatch, mPokerRootObj, mInviteRootObj,
             mSitdownRootObj, mInviteButton, mSitdownButton, mTalk);
}

void TableSeat::OnBound() {
  mInviteButton->onClick.Add(this, [this] {
    if (mTable) PlaySound(mTable->Kind().sounds.click);
  });
  mSitdownButton->onClick.Add(this, [this] {
    if (!mTable || !mTable->OfferSitDown(mChairID)) return;
    PlaySound(mTable->Kind().sounds.click);
    OnSitDownOffered();
  });
}

void TableSeat::SetTable(const Ref<TableRoot>& table) {
  mTable = table;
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
  ShowOnly(mPokerRootObj);
  ShowView(View());
  Forward(&SeatView::SetDisplay, *roomMember);
}

void TableSeat::InitStatus() {
  ClearStartUpChip();
  InitViews();
}

void TableSeat::InitViews() {
  mUIGame4PlayerPokerGame->InitStatus();
  if (IsZeroPlayer()) mUIGame4PlayerPokerWatch->InitStatus();
  InitPlayerWin();
}

void TableSeat::InitPlayerWin() {
  mUIGame4PlayerPokerGame->InitPlayerWin();
  mUIGame4PlayerPokerWatch->InitPlayerWin();
}

void TableSeat::InitStandUp(std::int64_t lTurnJetton) {
  InitData();
  InitViews();
  ShowEmptyChair();
  if (lTurnJetton > 0) OpenStartUpChip(lTurnJetton, true);
}

void TableSeat::ShowOnly(const Ref<Node>& root) {
  for (const Ref<Node>& each : {mPokerRootObj, mInviteRootObj, mSitdownRootObj})
    each->SetActive(each == root);
}

void TableSeat::ShowView(const Ref<SeatView>& view) {
  for (const auto& each : {mUIGame4PlayerPokerGame, mUIGame4PlayerPokerWatch}) each->SetActive(each == view);
}

void TableSeat::ShowEmptyChair() {
  ShowView({});
  mMode == enPlayerMode_Watch ? SetSitDownButtonShow() : ShowOnly(mInviteRootObj);
}

void TableSeat::UpdateSitdownShow(bool isShowSitDown) {
  if (isShowSitDown && mInviteRootObj->IsActive()) SetSitDownButtonShow();
  if (!isShowSitDown && mSitdownRootObj->IsActive()) ShowOnly(mInviteRootObj);
}

void TableSeat::SetSitDownButtonShow() {
  ShowOnly(mSitdownRootObj);
  const std::int64_t bigBlind = mTable ? 2 * mTable->GetSmallBlind() : 0;
  mSitdownRootObj->FindDescendant("jiantou")->SetActive(LoginManager::GetInstance().MyCoin() >= bigBlind);
}

void TableSeat::ShowHistoryChair(bool isTaken) {
  ShowView(mUIGame4PlayerPokerGame);
  ShowOnly(isTaken ? mPokerRootObj : mInviteRootObj);
  if (!isTaken) mUIGame4PlayerPokerGame->HideZhuangjia();
}

void TableSeat::UserHeadShow(int betState, std::int64_t iChip, bool isImmediately) {
  const bool hasView = mUIGame4PlayerPokerGame->IsActive() || mUIGame4PlayerPokerWatch->IsActive();
  if (iChip > 0 && !hasView) OpenStartUpChip(iChip, false);
  mTurnAllChip = AddChips(mTurnAllChip, iChip);
  mBetState = betState;
  Forward(&SeatView::UserHeadShow, betState, mTurnAllChip, isImmediately);
}

void TableSeat::SetDPlayer(bool isDPlayer, const Ref<Node>& oldDTra, bool isImmediately) {
  if (isDPlayer) return Forward(&SeatView::SetDPlayer, true, oldDTra, isImmediately);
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
