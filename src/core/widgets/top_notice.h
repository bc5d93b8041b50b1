#pragma once

#include "engine/tween.h"

namespace quill {

/// Moves the panel of a notice at the top edge down into view, or back up out of it, after a short pause.
Tween SlideTopNotice(const Tweener& animate, const NodeArg& panel, bool intoView);

}  // namespace quill
