#pragma once

#include <memory>

#include "platform/graphics/bitmap.h"

namespace quill::graphics {

/// A draw item made ready for a compositor: a bitmap, and where it goes.
struct Sprite {
  std::shared_ptr<const Bitmap> bitmap;  ///< none fills `bounds` with the tint
  PixelBox bounds;                       ///< on the screen, clipped; nothing is drawn outside
  Affine toScreen;                       ///< from the bitmap's pixels
  Color tint;                            ///< premultiplied
  bool aligned = true;                   ///< pixels fall on pixels, perhaps turned or mirrored

  bool operator==(const Sprite&) const = default;
};

}  // namespace quill::graphics
