#pragma once

#include <array>

#include "engine/text.h"
#include "engine/tween.h"

namespace quill {

enum class enChipType { MIN_BLIND, BIG_BLIND, CALL, FOLD, CHECK, RIASE };

/// The badge of an `enTPBetState`.
enChipType BadgeOf(int betState);

/// What a seat has put in during this round, on a plate with a badge for its last action. How the chips get
/// there and leave is each game's own.
class BetMarker : public Component {
 public:
  /// Seconds that chips take to the pot.
  static constexpr float kCollectTime = 0.6f;

  void Bind(Binder& binder) override;

 protected:
  static constexpr float kOpenTime = 0.4f;

  void ShowBadge(enChipType type);
  /// Opens the plate from the height that it has to its full size, in proportion all the way, so that the
  /// badge and the amount are never squashed.
  Tween GrowOpen(const NodeArg& plate);
  /// Fits the plate to its amount.
  void UpdateHeadChipLength();

  Ref<Image> mPlayerChipRootImage;  ///< the plate
  Ref<Text> mValueText;
  Ref<Node> mBadge;  ///< the one on show

 private:
  std::array<Ref<Node>, 6> mTypeArray;  ///< by `enChipType`
};

}  // namespace quill
