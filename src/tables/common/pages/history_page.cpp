/*
 * Asks the server for past hands, lists them newest first and redraws the selected one on the
 * page's seats. `OpenHistoryPage` sends the query, and the answering event fills `mHistoryList`
 * and the entries. An entry's index is also its place in that list, which is how a tap finds its
 * hand. A hand that fails to decode keeps its row but can't be tapped, so rows and list stay
 * aligned.
 */
#include "tables/common/pages/history_page.h"

#include "core/page.h"
#include "net/network_manager.h"
#include "net/protocol/json.h"
#include "tables/common/table_layout.h"

namespace quill {
namespace {

constexpr std::size_t kMostEntries = 50;

}  // namespace

void HistoryPageItem::Bind(Binder& binder) { QUILL_BIND(binder, mDateText, mSelectImage); }

bool HistoryPageItem::SetDisplay(const ClientProto::InText<PastHand>& entry) {
  GetNode()->GetComponent<Button>()->SetInteractable(entry.record.has_value());
  if (entry.record) {
    ShowHand(*entry.record);
    return true;
  }
  LogError("A past hand does not decode: {}", entry.error);
  mDateText->SetText("–");
  return false;
}

void HistoryPage::Bind(Binder& binder) {
  QUILL_BIND(binder, mGame4PlayerAray, mTableNum, mRoomInfoIDText, mRoomInfoValueText, mCloseButton,
             mLeftRoot, mRightRoot, mEmptyRoot, mEntryPattern, mGameUniqueId, mJackpotValue);
}

void HistoryPage::OnCreated() {
  mKind = mDescribe();
  PopOnClick(mCloseButton, mKind.path, mKind.closeSound);
}

void HistoryPage::SetTable(const Ref<TableRoot>& table) {
  for (const Ref<TableSeat>& seat : mGame4PlayerAray) seat->SetTable(table);
}

void HistoryPage::OpenHistoryPage() {
  for (const Ref<Node>& root : {mLeftRoot, mRightRoot, mEmptyRoot}) root->SetActive(false);
  // Subscribed before the query goes out, so that its answer finds a handler.
  Subscribe(EVENT_CMD_QUERY_HISTORY, this, &HistoryPage::HandleQueryHistoryEvent);
  UGUITools::Push(UGUITools::S_NETWORKPAGE);
  NetworkManager::SendRecord(ClientProto::CS_CMD_QUERY_GAMEHISTORY{.gameid = std::string(mKind.gameId)});
}

void HistoryPage::HandleQueryHistoryEvent(const EventArgs_GameHistory& answer) {
  if (!answer.hands) return;
  // Newest first, and only those that the list has room for.
  const auto newest = answer.hands->rbegin();
  // Reversed and cut to the limit: of 60 hands, entry 0 is hand 59 and entry 49 is hand 10,
  // counting from 0.
  mHistoryList.assign(newest,
                      newest + static_cast<std::ptrdiff_t>(std::min(answer.hands->size(), kMostEntries)));
  mEmptyRoot->SetActive(mHistoryList.empty());
  mLeftRoot->SetActive(!mHistoryList.empty());
  mRightRoot->SetActive(false);
  if (mHistoryList.empty()) return;

  while (mHistoryPageItemArray.size() < mHistoryList.size()) AddEntry();
  std::optional<std::size_t> newestReadable;
  // Entries are reused and never removed: after 8 hands, an answer with 3 hides entries 3 to 7.
  for (std::size_t i = 0; i < mHistoryPageItemArray.size(); ++i) {
    const bool listed = i < mHistoryList.size();
    mHistoryPageItemArray[i]->SetActive(listed);
    // `SetDisplay` has to run for each listed row, so it stands before the test of
    // `newestReadable`; the other way round, rows after the first readable one would not be
    // filled.
    if (listed && mHistoryPageItemArray[i]->SetDisplay(mHistoryList[i]) && !newestReadable)
      newestReadable = i;
  }
  // A hand that does not decode is marked in the list; the newest one that does is drawn.
  if (newestReadable) ProcessHistoryItem(*newestReadable);
}

void HistoryPage::AddEntry() {
  const std::size_t index = mHistoryPageItemArray.size();
  const Ref<Node> entry = Clone(mEntryPattern, mEntryPattern->Parent());
  entry->SetName(std::to_string(index));
  entry->GetComponent<Button>()->onClick.Add(this, [this, index] { HandleHistoryItemEvent(index); });
  mHistoryPageItemArray.push_back(entry->GetComponent<HistoryPageItem>());
}

void HistoryPage::HandleHistoryItemEvent(std::size_t index) {
  if (!mKind.entrySound.empty()) PlaySound(mKind.entrySound);
  ProcessHistoryItem(index);
}

void HistoryPage::ProcessHistoryItem(std::size_t iIndex) {
  for (const Ref<HistoryPageItem>& entry : mHistoryPageItemArray) entry->UnSelected();
  mHistoryPageItemArray.at(iIndex)->Selected();
  if (const auto& hand = mHistoryList.at(iIndex).record) ShowHistory(*hand);
}

void HistoryPage::ShowHistory(const PastHand& gameHistory) {
  mRightRoot->SetActive(true);
  mGameUniqueId->SetText(LocManager::GetInstance().GetText(mKind.handNumber) +
                         std::to_string(gameHistory.uniqueId));
  mJackpotValue->SetActive(gameHistory.JackPot > 0);
  mJackpotValue->SetText(fmt::format("Bought Jackpot : {}", gameHistory.JackPot));
  ShowTable(gameHistory);
  ShowSeats(gameHistory);
}

void HistoryPage::ShowSeats(const PastHand& hand) {
  // Clears every seat first, since a smaller table uses fewer of them. An unusable `mxPlayer` thus
  // leaves an empty table.
  for (const Ref<TableSeat>& seat : mGame4PlayerAray) seat->InitMode(enPlayerMode_Default, false);
  for (const Ref<Text>& label : mTableNum) label->SetActive(false);
  if (hand.mxPlayer < 0 || hand.mxPlayer >= std::ssize(mKind.usedSlots))
    return LogError("No table has {} seats", hand.mxPlayer);

  // Indexed by chair, with the page's seat as the value: if `slots` were {2, 4, 0}, chair 1 would
  // be drawn on seat 4 and labelled 2.
  const std::vector<int> slots = SlotsByChair(mKind.usedSlots[hand.mxPlayer], hand.selfChair);
  for (std::size_t chair = 0; chair < slots.size(); ++chair) {
    TableSeat& seat = *mGame4PlayerAray.at(slots[chair]);
    seat.InitMode(enPlayerMode_Game, true);
    // Blanks the chair, as `memList` may name no one for it and the seat may still show an earlier
    // hand.
    ShowMember(seat, {}, false);
    mTableNum.at(slots[chair])->SetText(std::to_string(chair + 1));
    mTableNum[slots[chair]]->SetActive(true);
  }
  for (const hisMemberInfo& member : hand.memList) {
    // The chair comes from the record, so it is checked before it indexes `slots`. The seat needs
    // no further check, as the loop above reached each slot through `at`.
    if (member.iChairId >= 0 && member.iChairId < std::ssize(slots)) {
      ShowMember(*mGame4PlayerAray[slots[member.iChairId]], member, member.iChairId == hand.Button);
    } else {
      LogError("A table of {} has no chair {}", slots.size(), member.iChairId);
    }
  }
}

}  // namespace quill
