/*
 * Fills the shared history pages with domino seats: a list entry draws the player's own seat, and
 * the page draws the members round its ring, both through UIGame5Player::SetHistoryItem. The base
 * classes keep the common part, and the overrides here add the domino side.
 */
#include "tables/domino/history_page.h"

#include "core/calendar.h"
#include "core/page.h"
#include "model/lobby_manager.h"
#include "tables/domino/domino_sound.h"

namespace quill::Game5 {

QUILL_SCRIPT(UIGame5HistoryPageItem)
QUILL_SCRIPT(UIGame5HistoryPage)

void UIGame5HistoryPageItem::Bind(Binder& binder) {
  HistoryPageItem::Bind(binder);
  QUILL_BIND(binder, mPlayer);
}

void UIGame5HistoryPageItem::ShowHand(const PastHand& hand) {
  mDateText->SetText(ToCalendarTime(hand.time).Format("MM-dd    HH:mm"));
  // The chair indexes memList, so it is checked first: with five members 0 to 4 pass, while -1 and
  // 5 hide the seat. std::ssize keeps the comparison signed.
  const bool isListed = hand.selfChair >= 0 && hand.selfChair < std::ssize(hand.memList);
  mPlayer->SetActive(isListed);
  if (!isListed) return;
  const hisMemberInfo& mine = hand.memList[hand.selfChair];
  mPlayer->SetHistoryItem(mine, mine.iChairId == hand.Button, false);
}

// Handed to the base constructor, so it is static: mRing does not exist yet at that point.
HistoryPage::Kind UIGame5HistoryPage::Describe() {
  return {.gameId = kDominoGameId,
          .path = UGUITools::S_GAME5_HISTORYPAGE,
          .handNumber = enLanguage_Domino::KEY_GAME5_HISTORY_ROOMID_PRE,
          .entrySound = ClipOf(DOMINO_CLICK),
          .closeSound = ClipOf(DOMINO_CLOSE),
          .usedSlots = SeatRing::SlotsBySize()};
}

void UIGame5HistoryPage::Bind(Binder& binder) {
  HistoryPage::Bind(binder);
  QUILL_BIND(binder, mRing);
}

void UIGame5HistoryPage::HandleQueryHistoryEvent(const EventArgs_GameHistory& answer) {
  HistoryPage::HandleQueryHistoryEvent(answer);
  UGUITools::Pop(UGUITools::S_WAITPAGE);
}

void UIGame5HistoryPage::ShowTable(const PastHand& hand) {
  mRoomInfoIDText->SetText(GetRoomType(hand.roomType) + " " + std::to_string(hand.roomId));
  mRoomInfoValueText->SetText(MoneyConvert::GetKg(hand.smallBlindCount, 2));
  mRing->InitTable(hand.mxPlayer);
}

void UIGame5HistoryPage::ShowMember(TableSeat& seat, const hisMemberInfo& member, bool isZhuang) {
  seat.GetComponent<UIGame5Player>()->SetHistoryItem(member, isZhuang, true);
}

}  // namespace quill::Game5
