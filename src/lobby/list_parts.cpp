/*
 * Holds the small conversions and actions that several lists share: tab numbers, the marking of a
 * choice, notices, leaving a list and jackpot text.
 */
#include "lobby/list_parts.h"

#include <algorithm>
#include <limits>

#include "lobby/lobby.h"
#include "model/game_manager.h"

namespace quill {
namespace {

constexpr int kLowestRoomType = 2;
constexpr std::int64_t kMostJackpotShown = 999'999'999;

}  // namespace

int RoomTypeOfTab(int tab) { return tab + kLowestRoomType; }

// The inverse of RoomTypeOfTab: type 5 is tab 3. Types below the lowest one give negative tabs,
// for which MarkChoice marks no button. Raising the type first keeps the subtraction from
// overflowing.
int TabOfRoomType(int roomType) {
  // The type came over the wire, and may be the lowest number there is.
  return std::max(roomType, std::numeric_limits<int>::min() + kLowestRoomType) - kLowestRoomType;
}

void MarkChoice(const std::vector<Ref<Button>>& buttons, int chosen, const ChoiceColors& colors) {
  for (int index = 0; index < std::ssize(buttons); ++index) {
    // Every button needs both children, as neither is checked for.
    const Node& button = *buttons[index]->GetNode();
    button.Find("Image")->SetActive(index == chosen);
    button.Find("Text")->GetComponent<Text>()->SetColor(index == chosen ? colors.chosen : colors.other);
  }
}

void ShowListNotice(const std::string& willShowMessage) {
  std::string notice = GameManager::GetLocalTextByReason(willShowMessage);
  if (!notice.empty()) GameManager::ShowNotice(std::move(notice));
}

void LeaveList(std::string_view path) {
  const Ref<UILobby> lobby = UILobby::GetInstance();
  lobby ? lobby->CloseRoomPage() : UGUITools::Pop(path);
}

std::string CappedJackpot(std::int64_t coin) {
  // Caps the upper end alone: 1500000000 shows as 999999999, while smaller amounts keep their
  // value.
  return MoneyConvert::GetThousandsSeparator(std::min(coin, kMostJackpotShown));
}

}  // namespace quill
