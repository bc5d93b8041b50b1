#pragma once

// What a table and the picture of a past hand have in common.

#include <string>
#include <vector>

namespace quill {

/// The slot of each chair, at a table of `usedSlots` that is turned so that `nearChair` has the first. A
/// chair that the table does not have counts as chair 0.
std::vector<int> SlotsByChair(std::vector<int> usedSlots, int nearChair);

/// The name of a room's class; empty for an unknown one.
std::string GetRoomType(int roomType);
/// "007"
std::string RoomNumberText(int roomId);

/// For each row, the slots that it marks.
template <class Rows>
std::vector<std::vector<int>> MarkedSlots(const Rows& rows) {
  std::vector<std::vector<int>> bySize;
  for (const auto& row : rows) {
    std::vector<int>& slots = bySize.emplace_back();
    for (int slot = 0; slot < std::ssize(row); ++slot) {
      if (row[slot]) slots.push_back(slot);
    }
  }
  return bySize;
}

}  // namespace quill
