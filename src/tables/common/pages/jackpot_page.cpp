/*
 * Writes the room's four multipliers into the labels and pops the page on its close button.
 */
#include "tables/common/pages/jackpot_page.h"

#include "core/page.h"

namespace quill {

void JackpotPage::Bind(Binder& binder) { QUILL_BIND(binder, mCloseButton, mTimesValuesWord); }

void JackpotPage::OnCreated() { PopOnClick(mCloseButton, mPath, mCloseSound); }

void JackpotPage::OpenJackpotPage(const RoomSettings& fixRoomInfo) {
  const std::array times{fixRoomInfo.royalFlushTimes, fixRoomInfo.straightFlushTimes,
                         fixRoomInfo.fourKindTimes, fixRoomInfo.fullHouseTimes};
  // Label i takes entry i of `times`, so both must keep one order.
  for (std::size_t i = 0; i < times.size(); ++i) mTimesValuesWord[i]->SetText(fmt::format("= {}x", times[i]));
}

}  // namespace quill
