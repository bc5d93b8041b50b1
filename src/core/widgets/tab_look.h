#pragma once

#include "engine/node.h"

namespace quill {

/// Shows a button of the style "tabButton" as chosen or not.
void MarkTab(const NodeArg& tab, bool chosen);

}  // namespace quill
