#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "tables/common/bet_marker.h"
#include "tables/domino/counting_text.h"

namespace quill::Game5 {

class UIGame5Root;

/// Domino's bet marker. It stays where it is, and three chips fly: from the seat to it, from it to the pot,
/// and from the pot to a winner. Its parent is centred on the seat's head.
class UIGame5PlayerChip : public BetMarker {
 public:
  /// Closed, with no chips in the air.
  void Init();
  /// Shows the round's whole bet; new chips fly in first, unless `isImmediately`.
  void OpenChipsAnimation(enChipType type, std::int64_t iChips, bool isImmediately);
  /// The marker closes, and its chips, if it has any, fly to the pot.
  void PlaySendChipToTableRootAnimation();
  /// A win flies from the pot to the seat.
  void PlayGetChipAnimation(std::function<void()> onLanded);
  /// The table whose pot the chips fly to and from.
  void SetTable(const Ref<UIGame5Root>& table) { mTable = table; }

  void Bind(Binder& binder) override;

 private:
  void OnBound() override;
  void ChangeChipsType(enChipType type, bool isImmediately);
  /// From one world position to another, with the chips that stand for `iChip`.
  void LetChipsFly(Vec2 from, Vec2 to, std::int64_t iChip, std::function<void()> onLanded = {});
  void StopFlight();
  Vec2 SeatPosition() const { return GetNode()->Parent()->WorldPosition(); }

  std::array<Ref<Image>, 3> mFlyingChips;

  CountingText mValue;
  std::int64_t mChipCount = 0;
  Tween mFlight;
  Tween mChipsImgTween;
  Ref<UIGame5Root> mTable;
};

}  // namespace quill::Game5
