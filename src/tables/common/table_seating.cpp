#include "core/page.h"
#include "model/game_manager.h"
#include "model/lobby_manager.h"
#include "model/login_manager.h"
#include "tables/common/bars/buy_jackpot.h"
#include "tables/common/bars/turn_bar.h"
#include "tables/common/bars/user_bar.h"
#include "tables/common/table_layout.h"
#include "tables/common/table_root.h"

namespace quill {

void TableRoot::UpdateRoomInfo() {
  const auto room = LobbyManager::GetInstance().roomEnterBody;
  if (!room) return;
  PrepareSeats(room->roomInfo.maxmember);
  mTurnBar->CloseImmediately();
  mUserBar->CloseImmediately();
  StopPendingSteps();
  for (const auto page : {UGUITools::S_WAITPAGE, mKind.pages.topTips, mKind.pages.confirm})
    UGUITools::Pop(page);
  if (room->isReconnect) ShowTips(LocManager::GetInstance().GetText(mKind.texts.revertOver));

  const std::optional<RoomSettings> settings = ReadRoomSettings();
  if (!settings) return;
  mFixRoomTexasInfoCache = settings;
  mMaxPlayer = static_cast<int>(UsedSlots(room->roomInfo.maxmember).size());
  if (mMaxPlayer != room->roomInfo.maxmember) LogError("No table has {} seats", room->roomInfo.maxmember);
  mGameID = room->gameid;
  mRoomID = room->roomid;
  ShowRoomHeader(room->roomInfo, *settings);
  mGame4BuyJackpot->SetMoney(settings->buyjackpot1, settings->buyjackpot2, settings->buyjackpot3);
  ShowShuffle(room->isCountDownStart);
  mLogicSeq.Reset(settings->gameStatus.logicSeq);
  ProcessPlayerLayout();
  ProcessGameStatus(settings->gameStatus);
  UpdateChatButton();
}

void TableRoot::ShowRoomHeader(const ClientProto::FixRoomInfo& roomInfo, const RoomSettings& settings) {
  const std::optional<int> number = ParseInt(roomInfo.roomId);
  mTypeText->SetText(GetRoomType(roomInfo.roomtype) + " " +
                     (number ? RoomNumberText(*number) : roomInfo.roomId));
  mChipsText->SetText(BlindsText(settings));
}

const std::vector<int>& TableRoot::UsedSlots(int maxMember) const {
  return mKind.usedSlots[std::clamp(maxMember, 0, static_cast<int>(mKind.usedSlots.size()) - 1)];
}

void TableRoot::InitMyChair(int maxMember, int farSlot) {
  int& chair = LobbyManager::GetInstance().mChairId;
  if (chair >= 0) return;
  const std::vector<int>& slots = UsedSlots(maxMember);
  chair = static_cast<int>(std::ranges::count_if(slots, [farSlot](int slot) { return slot >= farSlot; }));
}

void TableRoot::ProcessPlayerLayout() {
  for (const Ref<TableSeat>& seat : mGame4PlayerArray) seat->InitMode(enPlayerMode_Default, false);
  for (const Ref<Text>& label : mTableNum) label->SetActive(false);
  SetChair();
}

void TableRoot::SetChair() {
  const std::vector<int> slots =
      SlotsByChair(UsedSlots(mMaxPlayer), LobbyManager::GetInstance().GetMasterChair());
  mGamePlayerList.clear();
  for (int chair = 0; chair < mMaxPlayer; ++chair) {
    const int slot = slots[chair];
    const Ref<TableSeat>& seat = mGamePlayerList.emplace_back(mGame4PlayerArray.at(slot));
    seat->InitMode(MemberList::IsWatch() ? enPlayerMode_Watch : enPlayerMode_Game, true);
    seat->SetDisplay(nullptr, chair);
    mTableNum.at(slot)->SetText(std::to_string(chair + 1));
    mTableNum[slot]->SetActive(true);
  }
  for (const RoomMember& member : LobbyManager::GetInstance().roomEnterBody->memberlist) {
    if (const Ref<TableSeat> seat = SeatAt(member.chair)) seat->SetDisplay(&member, member.chair);
  }
}

Ref<TableSeat> TableRoot::SeatAt(int chair) const {
  if (chair >= 0 && chair < std::ssize(mGamePlayerList)) return mGamePlayerList[chair];
  LogError("A table of {} has no chair {}", mGamePlayerList.size(), chair);
  return {};
}

Ref<TableSeat> TableRoot::MySeat() const {
  return MemberList::IsWatch() ? nullptr : SeatAt(MemberList::MyChair());
}

bool TableRoot::IsHavePlayer(int chair) const {
  return chair >= 0 && chair < std::ssize(mGamePlayerList) && !mGamePlayerList[chair]->GetPlayerId().empty();
}

void TableRoot::HandleUpdateSitdownEvent(const EventArgs_SitDown& sitDown) {
  if (sitDown.iChairID < 0 || !sitDown.sitdownInfo) {
    const LocManager& texts = LocManager::GetInstance();
    return ShowClosingBox(enMessageBoxType_OK, texts.GetText(mKind.texts.sitDownFailTitle),
                          texts.GetText(mKind.texts.sitDownFailContent));
  }
  const RoomMember& member = sitDown.sitdownInfo->member;
  if (sitDown.iChairID == MemberList::MyChair()) return moveHistory.AddSitdownHistory(member.name);
  if (mLogicSeq.ProcessNeedRevertGame(sitDown.sitdownInfo->logicSeq)) return;

  moveHistory.AddSitdownHistory(member.name);
  PlaySound(mKind.sounds.playerSit);
  MemberList::SitDown(member);
  mGameResultControl->ReplaceFinalJetton(member.id, member.jetton);
  const bool isNewLayout = mGamePlayerList.empty() || member.id == LoginManager::GetInstance().MyId();
  if (isNewLayout && LobbyManager::GetInstance().roomEnterBody) {
    ProcessPlayerLayout();
    MoveDealerMark(true);  // its chair has turned with the table
  }
  if (const Ref<TableSeat> seat = SeatAt(sitDown.iChairID)) {
    if (!isNewLayout) seat->SetDisplay(&member, sitDown.iChairID);
    if (mIsGameStart) seat->SetShowHeadMaskShow();
  }
  UpdateChatButton();
}

void TableRoot::HandleUpdateStandUpEvent(const EventArgs_StandUp& standUp) {
  const bool isMe = !MemberList::IsWatch() && standUp.iChairID == MemberList::MyChair();
  if (mLogicSeq.ProcessNeedRevertGame(standUp.standUpInfo.logicSeq)) return;

  if (const Ref<TableSeat> seat = SeatAt(standUp.iChairID)) Vacate(*seat);
  MemberList::StandUp(standUp.iChairID);
  mUserBar->Close();
  if (isMe) OnStoodUp();
  UpdateSitdownIcon();
  UpdateChatButton();

  const std::string& reason = standUp.standUpInfo.reason;
  if (isMe && ParseInt(reason).value_or(0) >= 1) GameManager::ShowReasonType(reason, GameManager::enType_Tip);
}

void TableRoot::Vacate(TableSeat& seat) {
  const std::int64_t turnChips = seat.GetTurnBet();
  moveHistory.AddStandUpHistory(seat.GetPlayerName());
  if (seat.IsZeroPlayer()) {
    seat.InitMode(enPlayerMode_Watch, true);
    CloseTakeInCoinPage();
    mAddChipsButton->SetActive(false);
  }
  seat.InitStandUp(turnChips);
}

void TableRoot::OnStoodUp() {
  mTurnBar->Close();
  UGUITools::Pop(mKind.pages.confirm);
  ShowBoughtJackpot(0);
}

void TableRoot::CloseTakeInCoinPage() {
  if (!MemberList::IsWatch()) UGUITools::Pop(UGUITools::S_TAKECOINPAGE);
}

void TableRoot::UpdateSitdownIcon() {
  for (const Ref<TableSeat>& seat : mGamePlayerList) seat->UpdateSitdownShow(MemberList::IsWatch());
}

void TableRoot::UpdateChatButton() {
  mGame4BuyJackpot->SetActive(!MemberList::IsWatch());
  mChatButton->SetActive(!MemberList::IsWatch());
}

}  // namespace quill
