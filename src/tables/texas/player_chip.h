#pragma once

#include <cstdint>

#include "engine/tween.h"
#include "tables/common/bet_marker.h"

namespace quill {

/// Hold'em's bet marker, which itself flies to the pot. Its plate is its own node.
class UIGame4PlayerChip : public BetMarker {
 public:
  /// Hidden and closed.
  void Init();
  void OpenChipsAnimation(enChipType type, std::int64_t iChips, bool isImmediately);
  /// An open marker flies to the pot; one without chips just goes.
  void PlaySendChipToTableRootAnimation();

  void Bind(Binder& binder) override;

 protected:
  void OnBound() override;

 private:
  void StopTween();

  Ref<Node> mTableChipRootTrans;
  Tween chipTween;
  Vec2 mCachePos;
  std::int64_t mChipCount = 0;
};

}  // namespace quill
