/*
 * Paints rounded rectangles with a gradient, a stroke and a soft shadow, and cuts sectors out of
 * finished bitmaps. `ShapeExtent` gives the margins that the shadow needs, which must be in
 * `grid.part` before `PaintShape` runs. That function asks a shader for each row's left side,
 * repeats one colour across the middle and mirrors the left side where it can. `PaintSector`
 * instead fills a polygon through cairo, with the whole bitmap as its source.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/graphics/painters.h"

namespace quill::graphics {
namespace {

// Shares of a shadow's reach: it falls by the one and fades over the other.
constexpr float kShadowDrop = 0.3f;
constexpr float kShadowBlur = 0.7f;
// Reached well inside the shadow; on its outline the fade has come halfway, to an alpha of 0.25.
constexpr float kShadowOpacity = 0.5f;
// In design units, since the limit applies before the scale does.
constexpr float kMaxShadow = 256;

/// NaN counts as zero.
float Within(float value, float most) { return value > 0 ? std::min(value, most) : 0; }
// Shared by the extent and the shader, so that the margins match the shadow painted into them.
Vec2 ShadowReach(const Shape& shape, const Grid& grid) {
  return grid.scale * Within(shape.shadow, kMaxShadow);
}

/// A rectangle about the origin with elliptical corners. Doubles keep the edges of a huge one exact.
struct RoundedBox {
  double halfWidth = 0;
  double halfHeight = 0;
  double radiusX = 0;
  double radiusY = 0;

  /// From the edge; negative inside.
  double Distance(double x, double y) const {
    const double outX = std::abs(x) - halfWidth;
    const double outY = std::abs(y) - halfHeight;
    // Away from the corners the nearer side decides. Radii of zero or less mean square corners,
    // and the test keeps the centre of a corner's ellipse, where `slope` is zero, out of the
    // division.
    if (radiusX <= 0 || radiusY <= 0 || outX <= -radiusX || outY <= -radiusY) return std::max(outX, outY);
    const double u = outX / radiusX + 1;
    const double v = outY / radiusY + 1;
    const double length = std::sqrt(u * u + v * v);
    const double slope = std::sqrt(u * u / (radiusX * radiusX) + v * v / (radiusY * radiusY));
    // The ellipse's equation divided by its gradient, a close estimate near the edge and exact for
    // circles: with both radii 10, u = 1.2 and v = 1.6 give a length of 2 and a distance of 10.
    return (length - 1) * length / slope;
  }

  float Coverage(double x, double y) const {
    // When the stroke has used up the inner box, nothing is left for the fill alone.
    if (halfWidth <= 0 || halfHeight <= 0) return 0;
    // A pixel centred on the edge is half covered, and one a quarter pixel outside has a quarter.
    return static_cast<float>(std::clamp(0.5 - Distance(x, y), 0.0, 1.0));
  }
};

/// Colours a shape pixel by pixel from the distance to its edge, which gives soft shadows without a blur.
class ShapeShader {
 public:
  ShapeShader(const Shape& shape, const Grid& grid)
      : mTop(Premultiplied(Clamped(shape.top))),
        mBottom(Premultiplied(Clamped(shape.bottom))),
        mStroke(Premultiplied(Clamped(shape.stroke))),
        mOuter{grid.width / 2.0, grid.height / 2.0} {
    // Half the shorter side, in design units. A box of 100 by 40 pixels at scale 2 allows a radius
    // of 10, which rounds its ends fully.
    const auto most =
        static_cast<float>(std::min(mOuter.halfWidth / grid.scale.x, mOuter.halfHeight / grid.scale.y));
    const Vec2 radius = grid.scale * Within(shape.radius, most);
    mOuter.radiusX = radius.x;
    mOuter.radiusY = radius.y;

    // Whole pixels keep a stroke crisp, and equal on all sides.
    const float stroke = mStroke.a > 0 ? Within(shape.strokeWidth, most) : 0;
    // One unit at scale 1.5 gives two pixels, and at 0.3 still one.
    const double insetX = stroke > 0 ? std::max(1, ToPixel(stroke * grid.scale.x)) : 0;
    const double insetY = stroke > 0 ? std::max(1, ToPixel(stroke * grid.scale.y)) : 0;
    // A stroke thicker than the radius makes the inner radii negative, which `Distance` takes for
    // square corners.
    mInner = {mOuter.halfWidth - insetX, mOuter.halfHeight - insetY, radius.x - insetX, radius.y - insetY};

    const Vec2 reach = ShadowReach(shape, grid);
    mDrop = reach.y * kShadowDrop;
    mBlur = std::min(reach.x, reach.y) * kShadowBlur;
    // The corners are at least as round as the blur is wide, but no rounder than the box allows.
    mShadow = {mOuter.halfWidth, mOuter.halfHeight,
               std::min(std::max(mOuter.radiusX, mBlur), mOuter.halfWidth),
               std::min(std::max(mOuter.radiusY, mBlur), mOuter.halfHeight)};
    mSideWidth = ToPixel(std::max(mShadow.radiusX, insetX) + mBlur) + 2;
  }

  /// Further than this from the left and right edges, a row has one colour.
  int SideWidth() const { return mSideWidth; }

  std::uint32_t Pixel(int column, int row) const {
    const double x = column + 0.5 - mOuter.halfWidth;
    const double y = row + 0.5 - mOuter.halfHeight;
    const float outer = mOuter.Coverage(x, y);
    Color color = kClear;
    if (outer > 0) {
      const Color fill = Lerp(mTop, mBottom, static_cast<float>(0.5 + y / (2 * mOuter.halfHeight)));
      // The share of the pixel that lies in the stroke. Taking the lesser coverage keeps it from
      // going negative where the two estimates disagree.
      const float ring = mStroke.a > 0 ? outer - std::min(outer, mInner.Coverage(x, y)) : 0;
      // Premultiplied stroke over fill: under a full ring of alpha 0.5, half the fill shows
      // through.
      color = fill * (outer - ring * mStroke.a) + mStroke * ring;
    }
    // The shadow fills only what the shape leaves uncovered, so it does not darken a translucent
    // shape. Adding to alpha alone makes it black, as colours are premultiplied.
    if (outer < 1 && mBlur > 0) {
      const double t = std::clamp(0.5 - mShadow.Distance(x, y - mDrop) / (2 * mBlur), 0.0, 1.0);
      color.a += (1 - outer) * kShadowOpacity * static_cast<float>(t * t * (3 - 2 * t));
    }
    return Pack(Clamped(color));
  }

  PixelBox Opaque(const Grid& grid) const {
    if (mTop.a < 1 || mBottom.a < 1) return {};
    // The rows with rounded corners are left out over their full width. At a height of 40 and a
    // radius of 20 the box is empty. A translucent stroke does no harm, since it lies over an
    // opaque fill.
    const int corner = static_cast<int>(std::ceil(mOuter.radiusY));
    return {0, corner, grid.width, grid.height - corner};
  }

 private:
  Color mTop;
  Color mBottom;
  Color mStroke;
  RoundedBox mOuter;
  RoundedBox mInner;
  RoundedBox mShadow;
  double mDrop = 0;
  double mBlur = 0;
  int mSideWidth = 0;
};

}  // namespace

PixelBox ShapeExtent(const Shape& shape, const Grid& grid) {
  const Vec2 reach = ShadowReach(shape, grid);
  // With a reach of 10 pixels the margins are 7 at the sides, 4 above and 10 below, because the
  // shadow drops by 3.
  const PixelBox margin = PixelBox::Around({-reach * Vec2{kShadowBlur, kShadowBlur - kShadowDrop},
                                            reach * Vec2{kShadowBlur, kShadowBlur + kShadowDrop}});
  return {margin.left, margin.top, grid.width + margin.right, grid.height + margin.bottom};
}

Bitmap PaintShape(const Shape& shape, const Grid& grid) {
  const ShapeShader shader(shape, grid);
  const PixelBox& part = grid.part;
  const int middleBegin = std::clamp(shader.SideWidth(), part.left, part.right);
  // In a narrow shape the two sides meet, and the middle run has no pixels.
  const int middleEnd = std::clamp(grid.width - shader.SideWidth(), middleBegin, part.right);
  Bitmap bitmap(part.Width(), part.Height());
  for (int y = part.top; y < part.bottom; ++y) {
    std::uint32_t* const row = bitmap.Row(y - part.top);
    std::uint32_t* out = row;
    for (int x = part.left; x < middleBegin; ++x) *out++ = shader.Pixel(x, y);
    out = std::fill_n(out, middleEnd - middleBegin, shader.Pixel(middleBegin, y));
    for (int x = middleEnd; x < part.right; ++x) {
      // The shape is symmetric, so at a width of 10 column 8 repeats column 1. Only a column that
      // this row already holds may be copied.
      const int mirrored = grid.width - 1 - x;
      *out++ = mirrored >= part.left && mirrored < x ? row[mirrored - part.left] : shader.Pixel(x, y);
    }
  }
  // The opaque box is in the item's pixels, and the bitmap starts at `part`.
  bitmap.SetOpaque(shader.Opaque(grid).Moved(-part.left, -part.top));
  return bitmap;
}

Bitmap PaintSector(const Bitmap& whole, float from, float to, const Grid& grid) {
  constexpr double kTurn = 2 * std::numbers::pi;
  Bitmap bitmap(whole.Width(), whole.Height());
  const CairoContext context = bitmap.BeginDrawing();
  cairo_t* cairo = context.get();
  // Cairo ties a source to the transform in force when it is set. Set after the translation and
  // scaling, the picture would be moved and resampled.
  cairo_set_source_surface(cairo, whole.Surface(), 0, 0);
  cairo_translate(cairo, grid.width / 2.0 - grid.part.left, grid.height / 2.0 - grid.part.top);
  cairo_scale(cairo, grid.scale.x, grid.scale.y);

  // A coarse polygon will do for the arc, which lies outside the bitmap.
  constexpr int kSides = 6;
  // In design units, like the path. Even at a full turn, where the hexagon's sides come within
  // 0.87 of the reach, they pass outside the bitmap.
  const double reach = 2.0 * (std::max(grid.width, whole.Width()) / grid.scale.x +
                              std::max(grid.height, whole.Height()) / grid.scale.y);
  cairo_move_to(cairo, 0, 0);
  for (int side = 0; side <= kSides; ++side) {
    const double angle = kTurn * (from + static_cast<double>(to - from) * side / kSides);
    // Zero points straight up and a quarter turn to the right, as y grows downwards.
    cairo_line_to(cairo, reach * std::sin(angle), -reach * std::cos(angle));
  }
  cairo_fill(cairo);
  return bitmap;
}

}  // namespace quill::graphics
