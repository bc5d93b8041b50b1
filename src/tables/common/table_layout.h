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

}  // namespace quill
