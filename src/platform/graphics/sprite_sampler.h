#pragma once

#include <cstdint>
#include <span>

#include "platform/graphics/sprite.h"

namespace quill::graphics {

/// Reads a sprite's bitmap as it lies on the screen: turned, scaled and tinted. Pixman can do the same, but
/// takes several times as long over a slanted sprite.
class SpriteSampler {
 public:
  /// The sprite must have a bitmap, and outlive the sampler.
  explicit SpriteSampler(const Sprite& sprite);

  /// The screen's pixels from (x, y) rightwards, which must lie within the sprite's bounds.
  void Sample(int x, int y, std::span<std::uint32_t> pixels) const;

 private:
  /// A place or a step in the bitmap. Whole numbers make a pixel the same wherever its row is begun.
  struct Fixed {
    std::int64_t x = 0;
    std::int64_t y = 0;
  };

  const Sprite& mSprite;
  Fixed mCorner;  ///< under the first pixel of the sprite's bounds
  Fixed mRight;
  Fixed mDown;
};

}  // namespace quill::graphics
