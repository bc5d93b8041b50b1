/*
 * Requests the machines of one room type and shows the answer as a table. An answer runs through
 * SetData, which stores the rooms and filters them, then SetDefaultSort, which sorts and draws the
 * rows. A click on a header sorts the filtered rows again, and typing in the search field filters
 * afresh from the stored rooms. The filtered list holds pointers into the stored one, so the two
 * must be replaced together. Tabs and refresh only send a query, and the table changes when its
 * answer comes.
 */
#include "lobby/machines/machine_list_page.h"

#include <algorithm>
#include <array>

#include "core/widgets/center_view_panel.h"
#include "lobby/list_parts.h"
#include "lobby/machines/machine_row.h"
#include "lobby/service_pages.h"
#include "model/lobby_manager.h"
#include "net/network_manager.h"
#include "platform/letter_case.h"
#include "tables/sevenpoker/game6_config.h"

namespace quill {
namespace {

using Machine = Poker7Proto::oneRoom;

/// Without a list of types in the answer, the tabs below this one are hidden.
constexpr int HideTypeButton = 2;
constexpr float kWelcomeSeconds = 2;
constexpr float kArrowRoom = 30;
constexpr float kTurned = 180;
constexpr Color kSortedColor = Color::FromRgb(0xffd633);

/// What each column sorts by; the player's name is no number.
using SortKey = std::int64_t (*)(const Machine&);
// The order must match that of mSortButton, since the index of the clicked header picks the entry.
// The null entry marks the name column, which SortList compares as text.
constexpr std::array<SortKey, 6> kColumns{[](const Machine& m) -> std::int64_t { return m.roomId; },
                                          nullptr,
                                          [](const Machine& m) { return m.royal; },
                                          [](const Machine& m) { return m.k5; },
                                          [](const Machine& m) { return m.str; },
                                          [](const Machine& m) { return m.k4; }};

}  // namespace

void OpenMachineList() {
  const auto switcher = UGUITools::Push<UIWhirlScp>(UGUITools::S_ROOMPAGE_SEVENPOKER);
  if (!switcher) return;
  // Here enabling the switcher is enough; the other edition has to open its single page by hand.
  if (Editions::IsSkin12()) return switcher->SetEnabled(true);
  switcher->GetNode()->GetComponentInChildren<UIRoomSevenPage>()->OpenRoomPage(std::string(kSevenPokerGameId),
                                                                               true);
}

QUILL_SCRIPT(UIRoomSevenPage)

void UIRoomSevenPage::Bind(Binder& binder) {
  QUILL_BIND(binder, mRoomTypeButton, mSortButton, mCashierButton, mRefreshButton, mHomeButton, mSearchInput,
             mTableScroll, mEmptyState);
}

/// Here and not on creation, because the copy that is turned away follows the list without ever being shown.
void UIRoomSevenPage::OnBound() {
  const std::string click = MachineClip(enSound_SevenPoker::SevenPoker_CLICK);
  OnChoice(mRoomTypeButton, this, &UIRoomSevenPage::HandleRoomTypeEvent);
  OnChoice(mSortButton, this, &UIRoomSevenPage::HandleRoomSortEvent, click);
  OnClick(mCashierButton, this, service_pages::OpenCashier, click);
  OnClick(mHomeButton, this, &UIRoomSevenPage::HandleHomeEvent);
  // The index is read at the click, so refresh asks for the room type shown at that moment.
  mRefreshButton->onClick.Add(this, [this] { SelectRoomTap(CurRoomIndex); });
  mSearchInput->onValueChanged.Add(this, &UIRoomSevenPage::SearchRoom);
  service_pages::OfferCashier(mCashierButton);
  // Outside that edition the tabs stay hidden until an answer with rooms passes through ShowTabs.
  for (const Ref<Button>& tab : mRoomTypeButton) tab->SetActive(Editions::IsSkin12());
}

void UIRoomSevenPage::OpenRoomPage(const std::string& strGameID, bool isSendMsg) {
  if (isSendMsg) NetworkManager::SendRecord(ClientProto::CS_SUBS_LOBBY_WORD_7POKER{});
  SetTitleTextWidth();
  // An id that is no number leaves the former one in place, which is 6 at first.
  mGameId = ParseInt(strGameID).value_or(mGameId);
  // Both handlers are in place before SelectRoomTap sends the room query, so its answer finds a
  // listener.
  Subscribe(EVENT_CMD_QUERY_ROOMLIST_GAME6, this, &UIRoomSevenPage::HandleQueryRoomListEvent);
  Subscribe(EVENT_CMD_QUERY_LOBBY_WORD_7POKER, this, &UIRoomSevenPage::HandleLobbyBoxShowEvent);
  if (isSendMsg) SelectRoomTap(CenterViewPanel::kAnyRoomType);
  if (!IsPortraitCopy()) ShowTips(MachineText(enLanguage_7Poker::KEY_GAME6_ENTER_LOBBY), kWelcomeSeconds);
}

void UIRoomSevenPage::DeleteEvent() { UnsubscribeAll(this); }

bool UIRoomSevenPage::IsPortraitCopy() const { return GetNode()->Name() == "SevenPokerRoomPage_V"; }

void UIRoomSevenPage::SetTitleTextWidth() {
  for (int column = 0; column < std::ssize(mSortButton); ++column) {
    const Ref<Text> title = mSortButton[column]->GetNode()->Find("Text")->GetComponent<Text>();
    // Title texts start at enum value 1: column 0 takes 1 and column 5 takes 6, so those six
    // values must keep the order of the columns.
    title->SetText(MachineText(static_cast<enLanguage_7Poker>(column + 1)));
    // The room for the arrow is added to the text's own width: a title 80 wide gets 110.
    title->GetNode()->SetWidth(title->PreferredWidth() + kArrowRoom);
  }
}

// The offset is given as a share of the whole content height, not of the scrollable part.
// SetCurScrollPosition multiplies by the same height, so the two must change together. Empty
// content gives 0 and avoids a division by zero.
float UIRoomSevenPage::GetCurPercentage() const {
  const Node& content = *mTableScroll->Content();
  return content.Height() > 0 ? content.AnchoredPosition().y / content.Height() : 0;
}

void UIRoomSevenPage::SetCurScrollPosition(float percentage) {
  if (percentage < 0 || percentage > 1) return;
  Node& content = *mTableScroll->Content();
  // The furthest offset that still fills the view. With content 2000 high and a view of 800 the
  // end is 1200, so 0.5 scrolls to 1000, while 0.8 would give 1600 and stops at 1200. Content
  // shorter than the view stays at 0.
  const float end = std::max(content.Height() - mTableScroll->GetNode()->Height(), 0.0f);
  content.SetAnchoredPosition({0, std::min(content.Height() * percentage, end)});
  mTableScroll->Refresh();
}

void UIRoomSevenPage::SelectRoomTap(int iIndex) {
  if (iIndex > std::ssize(mRoomTypeButton)) return;
  LobbyManager::GetInstance().SendQueryRoomList(std::to_string(mGameId), RoomTypeOfTab(iIndex));
}

void UIRoomSevenPage::HandleRoomTypeEvent(int iIndex) {
  CurRoomIndex = iIndex;
  MarkChoice(mRoomTypeButton, iIndex, kWhiteWhenChosen);
  SelectRoomTap(iIndex);
}

/// The server lists the types in ascending order; one that is out of order hides the tabs after it.
void UIRoomSevenPage::ShowTabs(const std::vector<int>& roomTypeList) {
  // Tabs and types are walked side by side, and `next` moves on only after a match. If the list
  // names the types of tabs 0 and 2, tab 1 is hidden while `next` waits for tab 2. A type that
  // belongs to no tab holds `next` in place in the same way.
  auto next = roomTypeList.begin();
  for (int tab = 0; tab < std::ssize(mRoomTypeButton); ++tab) {
    const bool isListed = next != roomTypeList.end() && *next == RoomTypeOfTab(tab);
    if (isListed) ++next;
    mRoomTypeButton[tab]->SetActive(roomTypeList.empty() ? tab >= HideTypeButton : isListed);
  }
}

void UIRoomSevenPage::HandleHomeEvent() {
  // The subscriptions end before the list is left, so no answer reaches a page on its way out.
  DeleteEvent();
  LeaveList(UGUITools::S_ROOMPAGE_SEVENPOKER);
}

void UIRoomSevenPage::HandleQueryRoomListEvent(const EventArgs_QueryRoomList_Game6& args) {
  const auto& answer = args.mQueryRoomListRes;
  if (!IsPortraitCopy()) ShowListNotice(answer.willShowMessage);
  SetData(args);
  // SetData only prepares the rows; this call sorts and draws them. When the answer has no rooms,
  // SetData returns early and the former rows are drawn again.
  SetDefaultSort();
  MarkChoice(mRoomTypeButton, TabOfRoomType(answer.roomType), kWhiteWhenChosen);
  RaiseEvent(EVENT_CMD_CHANGE_HEAD_CHIPS);
}

void UIRoomSevenPage::HandleLobbyBoxShowEvent(const std::string& word) {
  if (word.empty() || IsPortraitCopy()) return;
  ShowClosingBox(enMessageBoxType_OK, MachineText(enLanguage_7Poker::KEY_GAME6_LOBBY_BOX_TITLE), word);
}

void UIRoomSevenPage::SetData(const EventArgs_QueryRoomList_Game6& args) {
  if (!args.rooms) return LogError("null room");
  CurRoomIndex = TabOfRoomType(args.mQueryRoomListRes.roomType);
  ShowTabs(args.mQueryRoomListRes.roomTypeList);
  // The assignment may free the former rooms, to which mRoomCatchLst still points. Filter must
  // follow at once to replace those pointers.
  mRoomAllLst = args.rooms;
  Filter("");
}

Ref<Node> UIRoomSevenPage::SortArrow(int column) const {
  return mSortButton[column]->GetNode()->Find("Text/IconSort");
}

/// A column's arrow remembers its direction while another column sorts.
void UIRoomSevenPage::HandleRoomSortEvent(int column) {
  CurSortIndex = column;
  // An arrow at 0 stands for smallest first and at 180 for largest first, and a click turns it
  // round. After an answer the first click on a column finds 0 and sorts largest first; the second
  // finds 180 and sorts smallest first.
  mIsLargestFirst = SortArrow(column)->Angle() == 0;
  SortList();
}

void UIRoomSevenPage::SetDefaultSort() {
  // All arrows go back to 0, but the sorted column and its direction are kept, and SortList turns
  // that one arrow again. A refresh therefore keeps the player's order.
  for (int column = 0; column < std::ssize(mSortButton); ++column) SortArrow(column)->SetAngle(0);
  SortList();
}

void UIRoomSevenPage::SortList() {
  for (int column = 0; column < std::ssize(mSortButton); ++column) {
    SortArrow(column)->GetComponent<Graphic>()->SetColor(column == CurSortIndex ? kSortedColor : kWhite);
  }
  SortArrow(CurSortIndex)->SetAngle(mIsLargestFirst ? kTurned : 0);

  if (const auto key = kColumns.at(CurSortIndex)) {
    // The room id breaks ties, because the sort is not stable and equal machines could otherwise
    // swap places at each refresh. If rooms 12 and 15 both have royal 500, they stand as 12, 15,
    // and the reversal below makes them 15, 12.
    std::ranges::sort(mRoomCatchLst, {}, [key](const Machine* m) { return std::pair(key(*m), m->roomId); });
  } else {
    std::ranges::sort(mRoomCatchLst, {},
                      [](const Machine* m) { return std::pair(ToLowerUnicode(m->nowName), m->roomId); });
  }
  if (mIsLargestFirst) std::ranges::reverse(mRoomCatchLst);
  ShowRows();
}

void UIRoomSevenPage::SearchRoom(const std::string& ending) {
  Filter(ending);
  ShowRows();
  // A longer ending can leave far fewer rows than the old scroll position needs, so the table
  // returns to its start once the rows are set.
  mTableScroll->ScrollToStart();
}

// Matches the end of the room number: "15" keeps 15, 115 and 2015 but not 150. The pointers hold
// as long as mRoomAllLst keeps the same vector, which is const and so cannot move its elements.
void UIRoomSevenPage::Filter(std::string_view ending) {
  mRoomCatchLst.clear();
  for (const Machine& machine : *mRoomAllLst) {
    if (std::to_string(machine.roomId).ends_with(ending)) mRoomCatchLst.push_back(&machine);
  }
}

void UIRoomSevenPage::ShowRows() {
  mEmptyState->SetActive(mRoomCatchLst.empty());
  // The rows are looked up in mRoomCatchLst by position when a row is filled, while the count is
  // fixed in the call below. Any change to that list must therefore be followed by ShowRows.
  const auto fill = [this](UIRoomSevenPageItem& row, int at) {
    row.SetDisplay(mGameId, *mRoomCatchLst.at(at));
    row.SetStriped(at % 2 == 0);
  };
  mTableScroll->SetItems<UIRoomSevenPageItem>(static_cast<int>(mRoomCatchLst.size()), fill);
}

}  // namespace quill
