/*
 * Picks the five-seat or seven-seat table and moves the seats over its places; InitTable sets
 * mIsFive, which decides the list that Places() gives to its own loop and to a later Turn.
 */
#include "tables/domino/seat_ring.h"

#include "engine/ui.h"
#include "tables/domino/player.h"

namespace quill::Game5 {

QUILL_SCRIPT(SeatRing)

void SeatRing::Bind(Binder& binder) {
  QUILL_BIND(binder, mTable, mTableImage5, mPlayerFivePtn, mPlayerSevenPtn, mSeats, mTableNumGo);
}

void SeatRing::InitTable(int roomCount) {
  if (roomCount < 1 || roomCount > std::ssize(mPlayerSevenPtn))
    LogError("error player count form server : {}", roomCount);
  mIsFive = roomCount >= 1 && roomCount <= std::ssize(mPlayerFivePtn);
  mTable->SetActive(!mIsFive);
  mTableImage5->SetActive(mIsFive);
  // A count out of range is logged but still gets a row: 9 takes row 7, and -1 takes row 0.
  const auto& isUsed = mSetOpenSet[std::clamp<std::ptrdiff_t>(roomCount, 0, std::ssize(mSetOpenSet) - 1)];
  for (std::size_t slot = 0; slot < isUsed.size(); ++slot) mTableNumGo.at(slot)->SetActive(isUsed[slot] != 0);
  for (std::size_t slot = 0; slot < Places().size(); ++slot) {
    const Node& place = *Places()[slot];
    mSeats.at(slot)->InitLocalPosition(place);
    mTableNumGo.at(slot)->SetWorldPosition(place.Find("Number")->WorldPosition());
  }
}

void SeatRing::Turn(int from) {
  const int size = static_cast<int>(Places().size());
  // The steps that bring slot + from back round to slot. With size 5 and from 2 there are 3, so
  // slot 0 passes places 2, 3, 4 and 0.
  const int legs = (size - from % size) % size;
  for (int slot = 0; slot < size; ++slot) {
    std::vector<Vec2> path;
    for (int step = 0; step <= legs; ++step)
      path.push_back(Places()[(slot + from + step) % size]->LocalPosition());
    mSeats.at(slot)->DoPositionPathMove(path);
  }
}

}  // namespace quill::Game5
