#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "platform/geometry.h"
#include "platform/picture.h"
#include "platform/text_shaper.h"

namespace quill {

/// A rounded rectangle, drawn sharp at any size.
struct Shape {
  Color top = kClear;     ///< the fill runs from this colour
  Color bottom = kClear;  ///< to this one
  Color stroke = kClear;  ///< along the inside of the edge
  float strokeWidth = 1;
  float radius = 0;  ///< half of the shorter side at most
  float shadow = 0;  ///< the reach of a soft shadow outside the rectangle, cast downwards

  bool operator==(const Shape&) const = default;
};

struct PicturePaint {
  std::shared_ptr<const Picture> picture;
  Insets slice;       ///< nine-slice borders in design units; none stretches the whole picture
  float density = 1;  ///< pixels of the picture to a design unit

  bool operator==(const PicturePaint&) const = default;
};

struct TextPaint {
  std::shared_ptr<const ShapedText> text;
  Color color;  ///< of the letters outside spans

  bool operator==(const TextPaint&) const = default;
};

/// One thing to draw. It covers (0, 0) to `size` of its own space, in design units, y down.
struct DrawItem {
  std::variant<Shape, PicturePaint, TextPaint> paint;
  Vec2 size;
  Affine toScreen;  ///< to pixels from the window's top left corner
  Rect clip;        ///< in those pixels
  Color tint;       ///< multiplies every pixel
  /// The sector that is shown, in turns clockwise from twelve o'clock; not for text.
  float sectorFrom = 0;
  float sectorTo = 1;

  bool operator==(const DrawItem&) const = default;
};

/// Back to front, over black.
using DrawList = std::vector<DrawItem>;

}  // namespace quill
