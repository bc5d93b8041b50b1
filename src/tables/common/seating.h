#pragma once

#include <string>
#include <vector>

#include "tables/common/table_seat.h"

namespace quill {

/// The seats of a table and the chairs that they stand for. A chair is the server's number; a slot is a place
/// on the screen. The table is turned so that the player's chair is at slot 0.
class Seating {
 public:
  /// "mGame4PlayerArray", the seats by slot, and "mTableNum", their numbers.
  void Bind(Binder& binder);
  /// Row N lists the slots that a table of N seats uses, in order.
  void SetUsedSlots(std::vector<std::vector<int>> usedSlots) { mUsedSlots = std::move(usedSlots); }
  const std::vector<int>& UsedSlots(int maxMember) const;

  /// Takes a table of that size. False, and logged, when no table has so many seats.
  bool Resize(int maxMember);
  /// Unless a chair is remembered, turns a spectator's table so that chair 0 is at the first used slot from
  /// `farSlot` on.
  void InitMyChair(int maxMember, int farSlot) const;
  /// Gives each chair its seat and number, and shows the members of the held room.
  void SetChair();

  /// By chair.
  const std::vector<Ref<TableSeat>>& Chairs() const { return mGamePlayerList; }
  /// By slot, taken or not.
  const std::vector<Ref<TableSeat>>& Slots() const { return mGame4PlayerArray; }
  /// Empty, and logged, for a chair that the table does not have.
  Ref<TableSeat> SeatAt(int chair) const;
  /// Empty for a spectator.
  Ref<TableSeat> MySeat() const;
  bool IsHavePlayer(int chair) const;
  /// The seat of that player; empty when there is none.
  Ref<TableSeat> Find(const std::string& playerId) const;
  /// The seats of the hand, from the one after the dealer's round to the dealer's.
  std::vector<Ref<TableSeat>> DealOrder(int dealerChair) const;

  void UpdateSitdownIcon() const;
  void ClearTurnChip() const;
  void ClearBetState() const;
  void ClearIsPlaying() const;

 private:
  std::vector<Ref<TableSeat>> mGame4PlayerArray;  ///< by slot
  std::vector<Ref<Text>> mTableNum;               ///< seat numbers, by slot
  std::vector<Ref<TableSeat>> mGamePlayerList;    ///< by chair
  std::vector<std::vector<int>> mUsedSlots;
  int mMaxPlayer = 0;
};

}  // namespace quill
