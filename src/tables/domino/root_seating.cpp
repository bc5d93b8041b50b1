/*
 * Places the seats for a room: a seat the player has asked for turns the ring, while any other
 * room lays it out afresh.
 */
#include "core/money.h"
#include "tables/domino/root.h"

namespace quill::Game5 {

void UIGame5Root::PrepareSeats(int maxMember) {
  if (std::exchange(mIsSitDown, false)) {
    if (mCurSitNum >= 0) mRing->Turn(mCurSitNum);
    return;
  }
  mRing->InitTable(maxMember);
  // A spectator sees chair 0 across the table.
  InitMyChair(maxMember, maxMember == 5 ? 3 : 4);
}

std::string UIGame5Root::BlindsText(const RoomSettings& settings) const {
  return MoneyConvert::GetKg(settings.smallStake, 2);
}

}  // namespace quill::Game5
