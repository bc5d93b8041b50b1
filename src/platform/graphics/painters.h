#pragma once

#include "platform/draw_list.h"
#include "platform/graphics/bitmap.h"

namespace quill::graphics {

/// The pixels that an item is rasterised to, with the item's own top left corner at (0, 0).
struct Grid {
  Vec2 scale;      ///< pixels to a design unit
  int width = 0;   ///< of the item's rectangle
  int height = 0;  ///< likewise
  PixelBox part;   ///< what the bitmap holds; shadows and marks reach outside the rectangle

  bool operator==(const Grid&) const = default;
};

/// All the pixels that the shape and its shadow touch.
PixelBox ShapeExtent(const Shape& shape, const Grid& grid);
Bitmap PaintShape(const Shape& shape, const Grid& grid);

/// Resamples `source`, the decoded picture of `paint`.
Bitmap PaintPicture(const Bitmap& source, const PicturePaint& paint, const Grid& grid);

/// The part of `whole` between two angles, in turns clockwise from twelve o'clock.
Bitmap PaintSector(const Bitmap& whole, float from, float to, const Grid& grid);

}  // namespace quill::graphics
