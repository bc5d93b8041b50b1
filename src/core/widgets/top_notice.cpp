/*
 * Slides a notice's panel to one of two fixed local heights, and hands the tween to the caller.
 */
#include "core/widgets/top_notice.h"

#include "engine/node.h"

namespace quill {

Tween SlideTopNotice(const Tweener& animate, const NodeArg& panel, bool intoView) {
  constexpr float kShownY = 278;
  constexpr float kHiddenY = 368;
  constexpr float kPause = 0.1f;
  constexpr float kSlideTime = 0.4f;
  return animate.LocalMoveY(panel, intoView ? kShownY : kHiddenY, kSlideTime).SetDelay(kPause);
}

}  // namespace quill
