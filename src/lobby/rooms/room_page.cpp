/*
 * Runs the room grid for hold'em and domino from request to display. Opening the page or tapping a
 * tab sends a query; the reply goes through TakeRooms, which swaps in the new list, and then
 * SetData, which filters it by the searched number, sorts pointers to its rooms and gives the grid
 * a callback that reads them. Count pushes change the rooms in place, so those pointers stay
 * valid. Sorting, searching and count updates all wait for mHasRoomList, which is false between a
 * tab tap and its reply.
 */
#include "lobby/rooms/room_page.h"

#include <algorithm>
#include <array>

#include "core/widgets/center_view_panel.h"
#include "lobby/list_parts.h"
#include "lobby/rooms/quick_seat_page.h"
#include "lobby/rooms/room_page_item.h"
#include "lobby/service_pages.h"
#include "model/lobby_manager.h"
#include "model/login_manager.h"

namespace quill {
namespace {

constexpr int kFramesBetweenSearches = 10;
constexpr Color kOrderButtonNormalColor;
constexpr Color kOrderButtonGrayColor = Color::FromBytes(200, 200, 200, 128);
/// Shown where the reply has no jackpot.
constexpr char kStandInJackpotName[] = "Doru Zezivud";
constexpr int kStandInJackpot = 888'888'888;

}  // namespace

QUILL_SCRIPT(UIRoomPage)
QUILL_SCRIPT(UIRoomDuominoPage)

void UIRoomPage::OnUpdate() {
  // Reads the field on every tenth frame. SearchRoom returns early while the number is unchanged,
  // so this polling does not rebuild the grid each time.
  if (Time::FrameCount() % kFramesBetweenSearches == 0) SearchRoom();
  RoomListPage::OnUpdate();
}

void UIRoomDuominoPage::OpenRoomPage(const std::string& strGameID) {
  mSearchInputField->onValueChanged.Set(this, [this] { SearchRoom(); });
  Open(strGameID, CenterViewPanel::kAnyRoomType);
}

void RoomListPage::Bind(Binder& binder) {
  QUILL_BIND(binder, mHomeButton, mQuickStartButton, mCashierButton, mRoomIDSortButton, mRoomChipsSortButton,
             mRoomHumanCountSortButton, mRoomIDSortArrow, mRoomChipsSortArrow, mRoomHumanSortArrow,
             mRoomTapArray, mTableScroll, mEmptyState, mJackpotNameText, mJackpotVlaueText,
             mSearchInputField);
}

void RoomListPage::OnCreated() {
  OnClick(mHomeButton, this, &RoomListPage::HandleHomeEvent);
  OnClick(mQuickStartButton, this, &RoomListPage::HandleQuickStartEvent);
  OnClick(mCashierButton, this, [] {
    LogInfo("现金兑换");
    service_pages::OpenCashier();
  });
  OnChoice(mRoomTapArray, this, &RoomListPage::HandleRoomTapEvent);
  // `column` must be the ascending value of its pair, because GetNowType adds one to reach the
  // descending value. Without a current list a press is logged and changes nothing.
  const auto sortsBy = [this](SortType column, const char* logLine) {
    return [this, column, logLine] {
      if (mHasRoomList) SetData(GetNowType(column));
      LogInfo("{}", logLine);
    };
  };
  OnClick(mRoomIDSortButton, this, sortsBy(TYPE_SORT_ID_UP, "ID排序"));
  OnClick(mRoomChipsSortButton, this, sortsBy(TYPE_SORT_JETTON_UP, "砝码排序"));
  OnClick(mRoomHumanCountSortButton, this, sortsBy(TYPE_SORT_PLAYER_UP, "人数排序"));
  service_pages::OfferCashier(mCashierButton);
}

void RoomListPage::Open(const std::string& strGameID, int roomTypeIndex) {
  for (const auto& arrow : {mRoomIDSortArrow, mRoomChipsSortArrow, mRoomHumanSortArrow})
    arrow->SetActive(false);
  mNextQueryJeackPotTime = Time::Now() + LobbyManager::QUERY_JACKPOT_AND_PLAYERCOUNT_CD;
  mGameID = strGameID;
  // Both subscriptions come before SelectRoomTap sends its query, so the reply finds a listener.
  Subscribe(EVENT_CMD_QUERY_ROOMLIST, this, &RoomListPage::HandleQueryRoomListEvent);
  Subscribe(EVENT_CMD_PLAYERCOUNT_AND_JACKPOT, this, &RoomListPage::HandleJackpotAndPlayerCountPushEvent);
  SelectRoomTap(roomTypeIndex);
  LobbyManager& lobby = LobbyManager::GetInstance();
  if (!lobby.mQuickSeatInfo) lobby.SendQueryQuickSeatInfo(mGameID);
}

void RoomListPage::OnUpdate() {
  if (Time::Now() <= mNextQueryJeackPotTime || mNowRoomType < 0) return;
  mNextQueryJeackPotTime = Time::Now() + LobbyManager::QUERY_JACKPOT_AND_PLAYERCOUNT_CD;
  LobbyManager::GetInstance().SendQueryPlayerCountAndJackPot(mGameID, mNowRoomType);
}

void RoomListPage::SelectRoomTap(int iIndex) {
  // Only the upper bound is checked: a negative index goes on and still sends a query.
  if (iIndex >= std::ssize(mRoomTapArray)) return;
  SetTapBar(iIndex);
  mNowRoomType = RoomTypeOfTab(iIndex);
  LobbyManager::GetInstance().SendQueryRoomList(mGameID, mNowRoomType);
}

// A negative index marks the first tab, as max(-1, 0) is 0. The reply then names its room type and
// the mark moves to that type's tab.
void RoomListPage::SetTapBar(int iIndex) { MarkChoice(mRoomTapArray, std::max(iIndex, 0), kWhiteWhenChosen); }

void RoomListPage::HandleRoomTapEvent(int iIndex) {
  mNowSortType = TYPE_SORT_NORMAL;
  // The old list and its cache stay as they are, since the grid's callback still reads them until
  // the reply arrives.
  mHasRoomList = false;
  SelectRoomTap(iIndex);
}

void RoomListPage::HandleHomeEvent() {
  LogInfo("返回主界面");
  UnsubscribeAll(this);
  LeaveList(GetNode()->Name());
}

void RoomListPage::HandleQuickStartEvent() {
  LogInfo("快速开始");
  if (const auto page = UGUITools::Push<UIQuickSeatPage>(UGUITools::S_QUICKSEATPAGE)) {
    page->OpenQuickSeatPage(mGameID);
  }
}

// True does not mean that rooms were taken: a reply for another game, or one without a list, is
// passed over and also gives true. That is why the caller tests mHasRoomList as well.
bool RoomListPage::TakeRooms(const ClientProto::SC_CMD_QUERY_ROOMLIST_body& reply) {
  if (reply.gameid != mGameID || !reply.roomList.roomId) return true;
  std::optional<RoomListData> rooms = RoomListData::MakeRoomListData(reply);
  if (!rooms) return false;
  // The cached pointers lead into the vector that the next line replaces, so they are dropped
  // first. A malformed reply has already returned and leaves the earlier rooms untouched.
  mRoomListCache.clear();
  mRoomList = std::move(*rooms);
  mHasRoomList = true;
  return true;
}

void RoomListPage::HandleQueryRoomListEvent(const EventArgs_QueryRoomList& args) {
  const auto& reply = args.mQueryRoomListRes.body;
  ShowListNotice(reply.willShowMessage);
  if (!TakeRooms(reply)) return LogError("Malformed room list");
  if (!mHasRoomList) return LogError("ClientProto.SC_CMD_QUERY_ROOMLIST is null !!!!");

  OnRoomTypeShown(reply.roomType);
  SetTapBar(TabOfRoomType(reply.roomType));
  // A new list starts with the rooms that have the most players, whatever order was chosen before.
  SetData(TYPE_SORT_PLAYER_DOWN);
  mJackpotNameText->SetText(reply.haveJackpot ? reply.jackpotName : kStandInJackpotName);
  mJackpotVlaueText->SetText(
      MoneyConvert::GetThousandsSeparator(reply.haveJackpot ? reply.jackpotCoin : kStandInJackpot));
  mTableScroll->ScrollToStart();
  if (!reply.allCoin) return;
  // The balance is stored before the event goes out, because the event carries no payload and its
  // subscribers have to find the new value here.
  LoginManager::GetInstance().SetMyCoin(*reply.allCoin);
  RaiseEvent(EVENT_CMD_CHANGE_HEAD_CHIPS);
}

/// Sorts nothing, so that no room moves away under the player's finger.
void RoomListPage::HandleJackpotAndPlayerCountPushEvent(const EventArgs_PlayerCountAndJackPot& args) {
  const auto& push = args.mPlayerCountAndJackpotPushRes.body;
  mJackpotNameText->SetText(push.jackpotName);
  mJackpotVlaueText->SetText(CappedJackpot(push.jackpotCoin));
  if (!mHasRoomList) return;
  if (!mRoomList.SetRoomListsCurMember(push.roomList)) return LogError("Malformed player counts");
  mTableScroll->Refresh();
}

void RoomListPage::SearchRoom() {
  if (!mHasRoomList) return;
  // Text that is no number and negative numbers both end as kNoSearch: "-5" gives max(-5, -1) =
  // -1.
  const int number = std::max(ParseInt(mSearchInputField->GetText()).value_or(kNoSearch), kNoSearch);
  if (std::exchange(mNowSearchRoomNumber, number) == number) return;
  SetData(mNowSortType);
  mTableScroll->ScrollToStart();
}

// A second press on an ascending column turns it around; otherwise the column starts ascending.
// TYPE_SORT_NORMAL counts as ascending by id, so the first press on the id column gives max(0, 1)
// = 1, equal to TYPE_SORT_ID_UP, and returns 2, TYPE_SORT_ID_DOWN.
RoomListPage::SortType RoomListPage::GetNowType(SortType iWishType) const {
  const bool isAscending = std::max(mNowSortType, TYPE_SORT_ID_UP) == iWishType;
  return isAscending ? static_cast<SortType>(iWishType + 1) : iWishType;
}

void RoomListPage::SetData(SortType iSordType) {
  mNowSortType = iSordType;
  UpdateButtonAndArrow();
  const std::string ending = mNowSearchRoomNumber == kNoSearch ? "" : std::to_string(mNowSearchRoomNumber);
  mRoomListCache.clear();
  for (const RoomInfo& room : mRoomList.Rooms()) {
    // Matches the end of the id as the server wrote it: 7 finds "7", "07" and "17", but not "71".
    if (room.roomId.ends_with(ending)) mRoomListCache.push_back(&room);
  }
  SortRoomListCache();
  mEmptyState->SetActive(mRoomListCache.empty());
  // The callback indexes the cache, so the count given here must match it; SetData therefore runs
  // again after the cache is refilled or reordered.
  mTableScroll->SetItems<RoomListItem>(
      static_cast<int>(mRoomListCache.size()),
      [this](RoomListItem& item, int at) { item.SetDisplay(mGameID, *mRoomListCache.at(at)); });
}

void RoomListPage::SortRoomListCache() {
  const auto sortBy = [this](auto RoomInfo::*column, std::int64_t direction) {
    // Negating the column sorts it downwards while ties still rise by room number: with direction
    // -1, rooms 4 and 9 with 5 players each give (-5, 4) and (-5, 9), ahead of a room with 3.
    std::ranges::sort(mRoomListCache, {}, [=](const RoomInfo* room) {
      return std::pair(direction * room->*column, room->number);
    });
  };
  switch (mNowSortType) {
    case TYPE_SORT_NORMAL:
    // Neither order sorts: the cache keeps the reply's order, in which SetData filled it.
    case TYPE_SORT_ID_UP: return;
    case TYPE_SORT_ID_DOWN: return sortBy(&RoomInfo::number, -1);
    case TYPE_SORT_JETTON_UP: return sortBy(&RoomInfo::smallBlind, 1);
    case TYPE_SORT_JETTON_DOWN: return sortBy(&RoomInfo::smallBlind, -1);
    case TYPE_SORT_PLAYER_UP: return sortBy(&RoomInfo::curMember, 1);
    case TYPE_SORT_PLAYER_DOWN: return sortBy(&RoomInfo::curMember, -1);
  }
}

void RoomListPage::UpdateButtonAndArrow() {
  const int type = std::max(mNowSortType, TYPE_SORT_ID_UP);
  const auto show = [type](const Ref<Button>& button, const Ref<Node>& arrow, SortType up, SortType down) {
    const bool isActive = type == up || type == down;
    button->GetComponent<Image>()->SetColor(isActive ? kOrderButtonNormalColor : kOrderButtonGrayColor);
    arrow->SetActive(isActive);
    arrow->SetRotation({type == down ? 180.0f : 0.0f, 0, 0});
  };
  show(mRoomIDSortButton, mRoomIDSortArrow, TYPE_SORT_ID_UP, TYPE_SORT_ID_DOWN);
  show(mRoomChipsSortButton, mRoomChipsSortArrow, TYPE_SORT_JETTON_UP, TYPE_SORT_JETTON_DOWN);
  show(mRoomHumanCountSortButton, mRoomHumanSortArrow, TYPE_SORT_PLAYER_UP, TYPE_SORT_PLAYER_DOWN);
}

}  // namespace quill
