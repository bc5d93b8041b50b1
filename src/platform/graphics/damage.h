#pragma once

#include <span>
#include <vector>

#include "platform/graphics/sprite.h"

namespace quill::graphics {

/// A few boxes, which may overlap, that cover every pixel that differs between two frames.
std::vector<PixelBox> FindDamage(std::span<const Sprite> before, std::span<const Sprite> after,
                                 const PixelBox& screen);

}  // namespace quill::graphics
