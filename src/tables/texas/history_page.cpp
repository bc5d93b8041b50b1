/*
 * Supplies the hold'em side of the shared history page: its settings, the date of each entry, the
 * table's header and board, and the seats. A PastHand goes to ShowTable for the room, blinds and
 * cards, while each member's record is passed on to the UIGame4Player on its seat.
 */
#include "tables/texas/history_page.h"

#include <cmath>

#include "core/calendar.h"
#include "core/page.h"
#include "model/lobby_manager.h"
#include "tables/common/table_layout.h"
#include "tables/texas/card_faces.h"
#include "tables/texas/root.h"

namespace quill {

QUILL_SCRIPT(UIHistoryPageItem)
QUILL_SCRIPT(UIHistoryPage)

void UIHistoryPageItem::ShowHand(const PastHand& hand) {
  mDateText->SetText(ToCalendarTime(hand.time).Format("yyyy-MM-dd  HH:mm"));
}

HistoryPage::Kind UIHistoryPage::Describe() {
  // Static, since it is handed to the base constructor before this class's own fields exist.
  return {.gameId = kTexasGameId,
          .path = UGUITools::S_HISTORYPAGE,
          .handNumber = enLanguage::KEY_GAME4_HISTORY_ROOMID_PRE,
          .entrySound = {},
          .closeSound = std::string(SoundConfig::CLOSE),
          .usedSlots = UIGame4Root::SlotsBySize()};
}

void UIHistoryPage::Bind(Binder& binder) {
  HistoryPage::Bind(binder);
  QUILL_BIND(binder, mPublicPokerArray);
}

std::string UIHistoryPage::GetNumber(std::int64_t iValue) {
  constexpr std::pair<std::int64_t, char> kUnits[] = {{1'000'000'000, 'b'}, {1'000'000, 'm'}, {1'000, 'k'}};
  for (const auto& [unit, suffix] : kUnits) {
    // The units run from large to small, so the first that fits is the largest: 2,500,000 passes
    // over 'b' and becomes "2.5m". Amounts below 1,000, negative ones included, match none and are
    // written in full.
    if (iValue < unit) continue;
    // Divided as floats and widened, then rounded to tenths with an exact half going toward zero: 1,750 is
    // "1.7k", while 1,350 lies just above 1.35 as a float and is "1.4k".
    const double quotient = static_cast<float>(iValue) / static_cast<float>(unit);
    // For 1,750 this is ceil(17.5 - 0.5) = 17, hence 1.7; for 1,760 it is ceil(17.1) = 18, hence
    // 1.8.
    return fmt::format("{}{}", std::ceil(quotient * 10 - 0.5) / 10, suffix);
  }
  return std::to_string(iValue);
}

void UIHistoryPage::ShowTable(const PastHand& hand) {
  mRoomInfoIDText->SetText(LocManager::GetInstance().GetText(enLanguage::KEY_GAME4_TABLE) +
                           GetRoomType(hand.roomType) + " " + RoomNumberText(hand.roomId));
  mRoomInfoValueText->SetText(GetNumber(hand.smallBlindCount) + "/" + GetNumber(hand.bigBlindCount));
  for (std::size_t i = 0; i < mPublicPokerArray.size(); ++i) {
    // A hand that ended on the flop shows three images and hides the rest, whose index would lie
    // past the card list.
    const bool isDealt = i < hand.publicCardList.size();
    mPublicPokerArray[i]->SetActive(isDealt);
    if (isDealt) ShowFace(*mPublicPokerArray[i], hand.publicCardList[i]);
  }
}

void UIHistoryPage::ShowMember(TableSeat& seat, const hisMemberInfo& member, bool isZhuang) {
  // The seat's node must carry a UIGame4Player, as the result is used without a check.
  seat.GetComponent<UIGame4Player>()->SetHistoryItem(member, isZhuang);
}

}  // namespace quill
