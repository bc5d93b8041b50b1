#pragma once

#include <array>
#include <cstdint>

#include "engine/text.h"
#include "engine/tween.h"

namespace quill {

enum class enChipType { MIN_BLIND, BIG_BLIND, CALL, FOLD, CHECK, RIASE };

/// A bet marker: what a seat has put in during this round, with a badge for its last action.
class UIGame4PlayerChip : public Component {
 public:
  static constexpr float kCollectTime = 0.6f;

  /// Hidden and closed.
  void Init();
  void OpenChipsAnimation(enChipType type, std::int64_t iChips, bool isImmediately);
  /// An open marker flies to the pot; one without chips just goes.
  void PlaySendChipToTableRootAnimation();

  void Bind(Binder& binder) override;

 protected:
  void OnBound() override;

 private:
  void UpdateHeadChipLength();
  void StopTween();

  std::array<Ref<Node>, 6> mTypeArray;  ///< by `enChipType`
  Ref<Text> mValueText;
  Ref<Node> mTableChipRootTrans;
  Ref<Image> mPlayerChipRootImage;  ///< of this node
  Ref<Node> mBadge;                 ///< the one on show
  Tween chipTween;
  Vec2 mCachePos;
};

}  // namespace quill
