/*
 * Turns a table's slot list so that a chosen chair comes first, and makes the display texts for a
 * room's class and number.
 */
#include "tables/common/table_layout.h"

#include <algorithm>
#include <array>

#include "core/strings.h"
#include "core/text/loc_manager.h"

namespace quill {

std::vector<int> SlotsByChair(std::vector<int> usedSlots, int nearChair) {
  // With slots {0, 2, 4, 6} and nearChair 1 this gives {6, 0, 2, 4}: index 1, the near chair, now
  // holds slot 0.
  if (nearChair > 0 && nearChair < std::ssize(usedSlots))
    std::rotate(usedSlots.begin(), usedSlots.end() - nearChair, usedSlots.end());
  return usedSlots;
}

std::string GetRoomType(int roomType) {
  using enum enLanguage;
  constexpr int kSmallest = 2;
  constexpr std::array kNames{KEY_ROOMLIST_TAP_SAMLLEST, KEY_ROOMLIST_TAP_SAMLL, KEY_ROOMLIST_TAP_MEDIUM,
                              KEY_ROOMLIST_TAP_LARGE, KEY_ROOMLIST_TAP_VIP};
  if (roomType < kSmallest || roomType >= kSmallest + std::ssize(kNames)) return {};
  return LocManager::GetInstance().GetText(kNames[roomType - kSmallest]);
}

std::string RoomNumberText(int roomId) {
  constexpr int kDigits = 3;
  return ZeroPad(roomId, kDigits);
}

}  // namespace quill
