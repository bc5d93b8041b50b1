/*
 * Keeps the seats of a table in step with the room and its members. Entering a room clears what
 * the last one left on screen, then reads the settings and fills the header, jackpot and seats
 * from them. Sit-down and stand-up events change the member list first or last according to what
 * the seats still have to read from it. Both event handlers ask ProcessNeedRevertGame with the
 * event's logicSeq and leave the seats alone when it returns true.
 */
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
  // The clearing comes before the settings are read, so a room whose settings cannot be read still
  // has its seats prepared and its old pages closed.
  PrepareSeats(room->roomInfo.maxmember);
  mHand.Turn().CloseImmediately();
  mHand.PreSelection().CloseImmediately();
  StopPendingSteps();
  for (const auto page : {UGUITools::S_WAITPAGE, mKind.pages.topTips, mKind.pages.confirm})
    UGUITools::Pop(page);
  if (room->isReconnect) {
    mHand.ShowToast(LocManager::GetInstance().GetText(mKind.texts.revertOver), UITipsPage::kDefaultDelay,
                    UITipsPage::Burst::StandsAlone);
  }

  const std::optional<RoomSettings> settings = ReadRoomSettings();
  if (!settings) return;
  mSeating.Resize(room->roomInfo.maxmember);
  mRecord.TakeRoom(room->gameid, room->roomid, *settings);
  ShowRoomHeader(room->roomInfo, *settings);
  mHand.Jackpot().SetMoney(settings->buyjackpot1, settings->buyjackpot2, settings->buyjackpot3);
  ShowShuffle(room->isCountDownStart);
  // The sequence number is reset from the same status that ProcessGameStatus then shows, and the
  // players are laid out before that status is applied to them.
  mLogicSeq.Reset(settings->gameStatus.logicSeq);
  ProcessPlayerLayout();
  ProcessGameStatus(settings->gameStatus);
  UpdateChatButton();
}

void TableRoot::ShowRoomHeader(const ClientProto::FixRoomInfo& roomInfo, const RoomSettings& settings) {
  // A room id that parses is written as a room number; other text is shown as it came, isolated
  // from the words around it.
  const std::optional<int> number = ParseInt(roomInfo.roomId);
  mTypeText->SetText(GetRoomType(roomInfo.roomtype) + " " +
                     (number ? RoomNumberText(*number) : Isolate(roomInfo.roomId)));
  mChipsText->SetText(BlindsText(settings));
}

void TableRoot::HandleUpdateSitdownEvent(const EventArgs_SitDown& sitDown) {
  // A negative chair means refusal and also runs OnSitDownRefused. An event without sitdownInfo
  // shows the same box but skips that step.
  if (sitDown.iChairID < 0) OnSitDownRefused();
  if (sitDown.iChairID < 0 || !sitDown.sitdownInfo) {
    const LocManager& texts = LocManager::GetInstance();
    return ShowClosingBox(enMessageBoxType_OK, texts.GetText(mKind.texts.sitDownFailTitle),
                          texts.GetText(mKind.texts.sitDownFailContent));
  }
  const RoomMember& member = sitDown.sitdownInfo->member;
  // For the chair that is already the player's own, the history line is all that is added.
  if (sitDown.iChairID == MemberList::MyChair()) return mRecord.Moves().AddSitdownHistory(member.name);
  if (ProcessNeedRevertGame(sitDown.sitdownInfo->logicSeq)) return;

  mRecord.Moves().AddSitdownHistory(member.name);
  PlaySound(mKind.sounds.playerSit);
  MemberList::SitDown(member);
  mGameResultControl->ReplaceFinalJetton(member.id, member.jetton);
  // The player's own arrival, or a table without chairs yet, needs the whole layout redone. Anyone
  // else changes one seat, which SetDisplay below fills.
  const bool isNewLayout = mSeating.Chairs().empty() || member.id == LoginManager::GetInstance().MyId();
  if (isNewLayout && LobbyManager::GetInstance().roomEnterBody) {
    ProcessPlayerLayout();
    mHand.MoveDealerMark(true);  // its chair has turned with the table
  }
  if (const Ref<TableSeat> seat = SeatAt(sitDown.iChairID)) {
    if (!isNewLayout) seat->SetDisplay(&member, sitDown.iChairID);
    if (mHand.IsGameStart()) seat->SetShowHeadMaskShow();
  }
  UpdateChatButton();
}

void TableRoot::HandleUpdateStandUpEvent(const EventArgs_StandUp& standUp) {
  // Worked out before MemberList::StandUp changes the list that it asks.
  const bool isMe = !MemberList::IsWatch() && standUp.iChairID == MemberList::MyChair();
  if (ProcessNeedRevertGame(standUp.standUpInfo.logicSeq)) return;

  // The seat is vacated while it still holds the name and bet that Vacate reads.
  if (const Ref<TableSeat> seat = SeatAt(standUp.iChairID)) Vacate(*seat);
  MemberList::StandUp(standUp.iChairID);
  mHand.PreSelection().Close();
  if (isMe) mHand.CloseMyTurn();
  mSeating.UpdateSitdownIcon();
  UpdateChatButton();

  const std::string& reason = standUp.standUpInfo.reason;
  // A reason of "3" is shown; "0", or text that does not parse, counts as 0 and shows nothing.
  if (isMe && ParseInt(reason).value_or(0) >= 1) GameManager::ShowReasonType(reason, GameManager::enType_Tip);
}

void TableRoot::Vacate(TableSeat& seat) {
  // Read before the seat is reset, because InitStandUp is given this bet at the end.
  const std::int64_t turnChips = seat.GetTurnBet();
  mRecord.Moves().AddStandUpHistory(seat.GetPlayerName());
  if (seat.IsZeroPlayer()) {
    seat.InitMode(enPlayerMode_Watch, true);
    mHand.CloseAddChips();
  }
  seat.InitStandUp(turnChips);
}

std::vector<Ref<Node>> TableRoot::ResultParts() const {
  std::vector<Ref<Node>> parts;
  for (const Ref<TableSeat>& seat : mSeating.Slots())
    std::ranges::copy(seat->ResultParts(), std::back_inserter(parts));
  return parts;
}

void TableRoot::UpdateChatButton() {
  mHand.Jackpot().SetActive(!MemberList::IsWatch());
  mChatButton->SetActive(!MemberList::IsWatch());
}

}  // namespace quill
