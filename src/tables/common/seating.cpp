/*
 * Maps the server's chair numbers to places on the screen, and finds seats by chair, player or
 * dealing order. The slot rows must be set and `Resize` called before `SetChair`, which rebuilds
 * the list by chair that the lookups read. Until then that list is empty and a lookup finds no
 * seat.
 */
#include "tables/common/seating.h"

#include "engine/binder.h"
#include "model/lobby_manager.h"
#include "platform/log.h"
#include "tables/common/member_list.h"
#include "tables/common/table_layout.h"

namespace quill {

void Seating::Bind(Binder& binder) { QUILL_BIND(binder, mGame4PlayerArray, mTableNum); }

const std::vector<int>& Seating::UsedSlots(int maxMember) const {
  return mUsedSlots[std::clamp(maxMember, 0, static_cast<int>(mUsedSlots.size()) - 1)];
}

// The size changes even on failure: with rows for 0 to 9 seats, 12 is clamped to row 9, so the
// table gets 9 chairs and the result is false.
bool Seating::Resize(int maxMember) {
  mMaxPlayer = static_cast<int>(UsedSlots(maxMember).size());
  if (mMaxPlayer == maxMember) return true;
  LogError("No table has {} seats", maxMember);
  return false;
}

void Seating::InitMyChair(int maxMember, int farSlot) const {
  int& chair = LobbyManager::GetInstance().mChairId;
  if (chair >= 0) return;
  const std::vector<int>& slots = UsedSlots(maxMember);
  // With slots 0, 2, 4, 5, 7 and `farSlot` 4 the count is 3: chair 3 comes to slot 0, chair 4 to
  // slot 2 and chair 0 to slot 4.
  chair = static_cast<int>(std::ranges::count_if(slots, [farSlot](int slot) { return slot >= farSlot; }));
}

void Seating::SetChair() {
  // Resets the seats of every slot, since a table of another size may have used slots that this
  // one leaves out.
  for (const Ref<TableSeat>& seat : mGame4PlayerArray) seat->InitMode(enPlayerMode_Default, false);
  for (const Ref<Text>& label : mTableNum) label->SetActive(false);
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
  // Runs after the loop above, because `SeatAt` reads the finished list. A member whose chair the
  // table lacks is logged and skipped.
  for (const RoomMember& member : LobbyManager::GetInstance().roomEnterBody->memberlist) {
    if (const Ref<TableSeat> seat = SeatAt(member.chair)) seat->SetDisplay(&member, member.chair);
  }
}

Ref<TableSeat> Seating::SeatAt(int chair) const {
  if (chair >= 0 && chair < std::ssize(mGamePlayerList)) return mGamePlayerList[chair];
  LogError("A table of {} has no chair {}", mGamePlayerList.size(), chair);
  return {};
}

Ref<TableSeat> Seating::MySeat() const {
  return MemberList::IsWatch() ? nullptr : SeatAt(MemberList::MyChair());
}

bool Seating::IsHavePlayer(int chair) const {
  return chair >= 0 && chair < std::ssize(mGamePlayerList) && !mGamePlayerList[chair]->GetPlayerId().empty();
}

Ref<TableSeat> Seating::Find(const std::string& playerId) const {
  for (const Ref<TableSeat>& seat : mGamePlayerList) {
    // A free seat has an empty id, so an empty `playerId` must match none.
    if (!playerId.empty() && seat->IsActive() && seat->GetPlayerId() == playerId) return seat;
  }
  return {};
}

std::vector<Ref<TableSeat>> Seating::DealOrder(int dealerChair) const {
  const int chairs = static_cast<int>(mGamePlayerList.size());
  const bool isDealerIn =
      dealerChair >= 0 && dealerChair < chairs && mGamePlayerList[dealerChair]->IsInGamePlayer();
  // With 5 chairs and the dealer at 3 the order is 4, 0, 1, 2, 3. When the dealer's chair is not
  // in the hand, chair 0 stands in as the last: 1, 2, 3, 4, 0.
  const int last = isDealerIn ? dealerChair : 0;
  std::vector<Ref<TableSeat>> order;
  for (int step = 1; step <= chairs; ++step) {
    const Ref<TableSeat>& seat = mGamePlayerList[(last + step) % chairs];
    if (seat->IsInGamePlayer()) order.push_back(seat);
  }
  return order;
}

void Seating::UpdateSitdownIcon() const {
  for (const Ref<TableSeat>& seat : mGamePlayerList) seat->UpdateSitdownShow(MemberList::IsWatch());
}

void Seating::ClearTurnChip() const {
  for (const Ref<TableSeat>& seat : mGame4PlayerArray) seat->SetTurnChip(0);
}

void Seating::ClearBetState() const {
  for (const Ref<TableSeat>& seat : mGame4PlayerArray) seat->SetBetState(0);
}

void Seating::ClearIsPlaying() const {
  for (const Ref<TableSeat>& seat : mGame4PlayerArray) seat->SetIsPlaying(false);
}

}  // namespace quill
