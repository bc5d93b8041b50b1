#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/geometry.h"

namespace quill::graphics {

/// The nearest whole pixel, within a range where sums cannot overflow. NaN gives the lowest.
inline int ToPixel(double value) {
  constexpr double kLimit = 1 << 29;
  // Layouts often land on half a pixel; the bias keeps rounding noise from flipping those to and fro.
  constexpr double kHalf = 0.502;
  return static_cast<int>(std::floor(value > -kLimit ? std::min(value + kHalf, kLimit) : -kLimit));
}

/// A rectangle of whole pixels, without its right and bottom edges.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  static PixelBox Nearest(const Rect& r) {
    return {ToPixel(r.min.x), ToPixel(r.min.y), ToPixel(r.max.x), ToPixel(r.max.y)};
  }
  static PixelBox Around(const Rect& r) {
    return Nearest({{std::floor(r.min.x), std::floor(r.min.y)}, {std::ceil(r.max.x), std::ceil(r.max.y)}});
  }

  bool operator==(const PixelBox&) const = default;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool IsEmpty() const { return right <= left || bottom <= top; }
  std::int64_t Area() const { return IsEmpty() ? 0 : std::int64_t{Width()} * Height(); }
  bool Covers(const PixelBox& other) const { return Intersect(other) == other; }
  PixelBox Moved(int x, int y) const { return {left + x, top + y, right + x, bottom + y}; }
  PixelBox Grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
  PixelBox Intersect(const PixelBox& o) const {
    return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
            std::min(bottom, o.bottom)};
  }
  PixelBox Unite(const PixelBox& o) const {
    return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
            std::max(bottom, o.bottom)};
  }
  Rect ToRect() const {
    return {{static_cast<float>(left), static_cast<float>(top)},
            {static_cast<float>(right), static_cast<float>(bottom)}};
  }
};

}  // namespace quill::graphics
