/*
 * Small value types for drawing: vectors, rectangles, insets, colours and affine maps. Affine
 * builds on the others: points go through its operator *, Direction leaves out the origin, and
 * Bounds carries a Rect over. Nothing is clamped or put in order, so a Rect may be inverted and a
 * Color may leave the range 0 to 1 in the middle of a calculation.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace quill {

struct Vec2 {
  float x = 0;
  float y = 0;

  bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  // Component by component, as for scaling by a size; this is not the dot product.
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  /// Axis 0 is x, axis 1 is y.
  constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
  constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
  float Length() const { return std::hypot(x, y); }
};

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  bool operator==(const Vec3&) const = default;
  constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
  constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
  constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
};

struct Rect {
  Vec2 min;
  Vec2 max;

  bool operator==(const Rect&) const = default;
  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Center() const { return (min + max) * 0.5f; }
  // Written as a negation so that a rectangle with a NaN edge counts as empty too.
  constexpr bool IsEmpty() const { return !(max.x > min.x && max.y > min.y); }
  // The right and bottom edges are outside, so of two rectangles side by side only one contains a
  // point on the shared edge.
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  // Rectangles that lie apart give an inverted result, which IsEmpty reports: 0 to 2 and 5 to 8
  // give 5 to 2.
  constexpr Rect Intersect(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
};

/// Distances from the four edges of a rectangle.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  bool operator==(const Insets&) const = default;
};

/// Components from 0 to 1, alpha not premultiplied. White by default.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
    return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
  }
  // Red is in the highest of the three bytes: 0xff8000 splits into 255, 128 and 0, and the result
  // is opaque.
  static constexpr Color FromRgb(unsigned rgb) {
    return FromBytes((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255);
  }
  static constexpr Color Grey(float level) { return {level, level, level, 1}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  bool operator==(const Color&) const = default;
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  // May go below 0, and Lerp relies on that: from white to clear the difference is -1 in each
  // component.
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
};

inline constexpr Color kWhite{};
inline constexpr Color kClear{0, 0, 0, 0};

template <class T>
constexpr T Lerp(T from, T to, float t) {
  // A t outside 0 to 1 goes past the ends: between 10 and 20, 0.25 gives 12.5 and 1.5 gives 25.
  return from + (to - from) * t;
}

/// Maps p to origin + xAxis * p.x + yAxis * p.y.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  bool operator==(const Affine&) const = default;
  constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 operator*(Vec2 p) const { return origin + Direction(p); }
  /// `inner` first, then this.
  constexpr Affine operator*(const Affine& inner) const {
    // The inner origin is a point and so picks up this map's origin; the inner axes are directions
    // and do not.
    return {Direction(inner.xAxis), Direction(inner.yAxis), *this * inner.origin};
  }
  constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  /// A flattened map has no inverse: the result then sends every point to zero.
  constexpr Affine Inverse() const {
    const float det = Determinant();
    // The empty braces make zero vectors here; leaving them out would give the default axes, the
    // identity.
    if (det == 0) return {{}, {}, {}};
    Affine inverse{{yAxis.y / det, -xAxis.y / det}, {-yAxis.x / det, xAxis.x / det}, {}};
    // Takes the shift back through the inverted axes. Doubling with origin (10, 0) inverts to
    // halving with origin (-5, 0), so x = 12 returns to 6 - 5 = 1.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }
  /// The smallest upright rectangle around the mapped one.
  Rect Bounds(const Rect& rect) const {
    const Vec2 center = *this * rect.Center();
    const Vec2 half = rect.Size() * 0.5f;
    // Absolute values add up the reach of both axes however they are turned or mirrored. For (0,
    // 0) to (4, 2) with xAxis (0, 1) and yAxis (-1, 0), the centre is (-1, 2) and the reach (1,
    // 2), so the bounds are (-2, 0) to (0, 4).
    const Vec2 reach{std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                     std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y)};
    return {center - reach, center + reach};
  }
};

}  // namespace quill
