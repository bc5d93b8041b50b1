#pragma once

#include "tables/common/table_seat.h"
#include "tables/texas/player_poker.h"

namespace quill {

/// One of the nine places at the hold'em table. "Shared/Texas/Seats" has them all.
class UIGame4Player : public TableSeat {
 public:
  void ClearStartUpChip() override { mPlayerStartUpChip->Init(); }
  /// The round's bets at this place go to the pot.
  void PlayUserHeadAnimation();
  /// These two are for the player's own seat.
  void SetHandCard(const std::vector<int>& handCardArray, bool isShow);
  void ShowHandCard();
  /// Draws this place of a past hand.
  void SetHistoryItem(const TexaspokerProto::hisMemberInfo& memberInfo, bool isZhuang);

  void Bind(Binder& binder) override;

 private:
  void OpenStartUpChip(std::int64_t iChips, bool isImmediately) override;

  Ref<UIGame4PlayerChip> mPlayerStartUpChip;
};

}  // namespace quill
