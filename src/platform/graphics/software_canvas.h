#pragma once

#include <vector>

#include "platform/graphics/sprite.h"

namespace quill::graphics {

/// Composites sprites in memory, redrawing only what differs from the frame before.
class SoftwareCanvas {
 public:
  /// Black at first.
  SoftwareCanvas(int width, int height);

  const Bitmap& Pixels() const { return mPixels; }
  /// Returns the boxes that changed. The sprites' bounds must lie within the canvas.
  std::vector<PixelBox> Show(std::vector<Sprite> sprites);

 private:
  void Redraw(const PixelBox& area);

  Bitmap mPixels;
  std::vector<Sprite> mSprites;
};

}  // namespace quill::graphics
