#pragma once

#include <vector>

#include "core/widgets/pointer_relays.h"
#include "engine/animation/animator.h"
#include "engine/graphic.h"

namespace quill {

/// The peek at the two hole cards: a drag upwards bends them open, and a tap skips it.
class UICheckCardPage : public Component {
 public:
  /// The page closes by itself after `iCheckCardCd` milliseconds.
  void OpenCheckCardPage(const std::vector<int>& holeCard, int iCheckCardCd);

  void Bind(Binder& binder) override;

 protected:
  void OnCreated() override;

 private:
  void OnUpdate() override;
  void OnPointDown(const PointerEvent& event);
  void OnDrag(const PointerEvent& event);
  void OnPointUp();
  /// From 0, face down, to 1, open.
  void ShowBend(float progress);

  Ref<Animator> ani;
  Ref<ButtonPointerDown> mRoot;
  Ref<Image> mCard1;
  Ref<Image> mCard2;

  Vec2 mStartLocalPosition;
  float mStartLocalScale = 1;
  Vec2 mTouchPoint;
  float mMoveNormalizedTime = 0;
  bool isWillClosePage = false;
  // Real times.
  double mTouchTime = 0;
  double mStopSeeTime = -1;  ///< of the last release; negative while there is none
  double mCloseTime = 0;
};

}  // namespace quill
