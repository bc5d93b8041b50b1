#pragma once

#include <optional>

#include "platform/graphics/bitmap.h"
#include "platform/picture.h"

namespace quill::graphics {

/// What every `Picture` is to the renderer. It keeps no pixels.
class EncodedPicture : public Picture {
 public:
  explicit EncodedPicture(Vec2 size) : mSize(size) {}
  Vec2 PixelSize() const final { return mSize; }
  /// Empty when the data turns out to be damaged.
  virtual std::optional<Bitmap> Decode() const = 0;

 private:
  Vec2 mSize;
};

}  // namespace quill::graphics
