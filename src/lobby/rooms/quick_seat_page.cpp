/*
 * Lets the player pick table type, size and speed, and sends the picks as a request for a seat.
 * The three picks live in the engine's state and not in the page, so they outlast it. A click
 * stores its index; for type and size, the server's offers are then gone through again, because
 * type limits the sizes and both limit the speeds. Marking the buttons comes last, when the picks
 * are settled.
 */
#include "lobby/rooms/quick_seat_page.h"

#include <set>

#include "lobby/list_parts.h"
#include "model/lobby_manager.h"

namespace quill {
namespace {

constexpr int kSmallestTable = 2;
constexpr int kLargestTable = 9;
constexpr double kSearchPause = 1;

/// The index of the chosen button in each row.
struct Choices {
  int sTableLimitIndex = 0;
  int sPlayerLimitIndex = 0;
  int sSpeedLimitIndex = 0;

  int RoomType() const { return RoomTypeOfTab(sTableLimitIndex); }
  // The first size button stands for the smallest table: index 0 is 2 seats and index 7 is 9.
  int TableSize() const { return sPlayerLimitIndex + kSmallestTable; }
};

Choices& Chosen() { return Engine::Get().State<Choices>(); }

/// Shows the buttons on offer alone; a choice that is none of them becomes the lowest.
void Offer(const std::vector<Ref<Button>>& buttons, const std::set<int>& offered, int& choice) {
  for (int index = 0; index < std::ssize(buttons); ++index)
    buttons[index]->SetActive(offered.contains(index));
  // The set is ordered, so its first element is the lowest offer: with 4 and 7 on offer, a choice
  // of 0 becomes 4. With nothing on offer the choice falls back to 0 while all the buttons are
  // hidden.
  if (!offered.contains(choice)) choice = offered.empty() ? 0 : *offered.begin();
}

}  // namespace

QUILL_SCRIPT(UIQuickSeatPage)

void UIQuickSeatPage::Bind(Binder& binder) {
  QUILL_BIND(binder, mSearchBtn, mCloseButton, mTableLimitTapBar, mPlayerLimitTapBar, mSpeedLimitTapBar,
             mEmptyState);
}

void UIQuickSeatPage::OnCreated() {
  OnChoice(mTableLimitTapBar, this, &UIQuickSeatPage::OnTableLimitClick);
  OnChoice(mPlayerLimitTapBar, this, &UIQuickSeatPage::OnPlayerLimitClick);
  OnChoice(mSpeedLimitTapBar, this, &UIQuickSeatPage::OnSpeedLimitClick);
  OnClick(mSearchBtn, this, &UIQuickSeatPage::HandleSearchEvent);
  PopOnClick(mCloseButton, UGUITools::S_QUICKSEATPAGE);
}

void UIQuickSeatPage::OpenQuickSeatPage(const std::string& gameId) {
  mGameId = gameId;
  Subscribe(EVENT_CMD_QUERY_QUICKSEAT_INFO, this, &UIQuickSeatPage::SetLimitSpeedAndPlayerActive);
  LogError("OpenQuickSeatPage");
  MarkChoices();
  LobbyManager& lobby = LobbyManager::GetInstance();
  // Information already fetched for this game is used at once, without a new query.
  if (lobby.mQuickSeatInfo && lobby.mQuickSeatGameId == gameId) return SetLimitSpeedAndPlayerActive();
  lobby.SendQueryQuickSeatInfo(gameId);
  lobby.mQuickSeatGameId = gameId;
}

void UIQuickSeatPage::OnTableLimitClick(int iBtnIndex) {
  LogError("onClick:{}", iBtnIndex);
  Chosen().sTableLimitIndex = iBtnIndex;
  SetLimitSpeedAndPlayerActive();
}

void UIQuickSeatPage::OnPlayerLimitClick(int iBtnIndex) {
  LogError("onClick:{}", iBtnIndex);
  Chosen().sPlayerLimitIndex = iBtnIndex;
  SetLimitSpeedAndPlayerActive();
}

void UIQuickSeatPage::OnSpeedLimitClick(int iBtnIndex) {
  LogError("onClick:{}", iBtnIndex);
  Chosen().sSpeedLimitIndex = iBtnIndex;
  // Nothing else depends on the speed, so marking the buttons is enough.
  MarkChoices();
}

void UIQuickSeatPage::SetLimitSpeedAndPlayerActive() {
  const auto& info = LobbyManager::GetInstance().mQuickSeatInfo;
  // Before the server's answer there is nothing to narrow by, so the buttons stay as they are.
  if (!info) return MarkChoices();
  Choices& chosen = Chosen();

  std::set<int> sizes;
  for (const auto& offer : info->openThings) {
    // Sizes outside 2 to 9 have no button and are left out before they become an index.
    const bool isSound = offer.maxPlayer >= kSmallestTable && offer.maxPlayer <= kLargestTable;
    if (isSound && offer.roomType == chosen.RoomType()) sizes.insert(offer.maxPlayer - kSmallestTable);
  }
  // This must come before the speeds are gathered, since it may move the size that TableSize reads
  // below. If only 6 and 9 seats are offered and 2 was chosen, the choice moves to index 4, and
  // the speeds are those of tables for 6.
  Offer(mPlayerLimitTapBar, sizes, chosen.sPlayerLimitIndex);

  std::set<int> speeds;
  for (const auto& offer : info->openThings) {
    // The value of isFast is itself the index of the speed button, and the search sends that index
    // as it stands.
    if (offer.roomType == chosen.RoomType() && offer.maxPlayer == chosen.TableSize())
      speeds.insert(offer.isFast);
  }
  Offer(mSpeedLimitTapBar, speeds, chosen.sSpeedLimitIndex);

  mEmptyState->SetActive(sizes.empty());
  MarkChoices();
}

void UIQuickSeatPage::MarkChoices() {
  MarkChoice(mTableLimitTapBar, Chosen().sTableLimitIndex, kBlackWhenChosen);
  MarkChoice(mPlayerLimitTapBar, Chosen().sPlayerLimitIndex, kBlackWhenChosen);
  MarkChoice(mSpeedLimitTapBar, Chosen().sSpeedLimitIndex, kBlackWhenChosen);
}

void UIQuickSeatPage::HandleSearchEvent() {
  mSearchBtn->SetInteractable(false);
  // The button stays off for one second, so quick repeated clicks send one request.
  mNextShowSearchButtonTime = Time::Real() + kSearchPause;
  const Choices& chosen = Chosen();
  LobbyManager::GetInstance().SendAutoSeat(mGameId, chosen.RoomType(), chosen.TableSize(),
                                           chosen.sSpeedLimitIndex);
}

void UIQuickSeatPage::OnUpdate() {
  // An empty time means that no pause is running; the reset below makes the button come back once
  // and not on each frame.
  if (!mNextShowSearchButtonTime || Time::Real() <= *mNextShowSearchButtonTime) return;
  mNextShowSearchButtonTime.reset();
  mSearchBtn->SetInteractable(true);
}

}  // namespace quill
