#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>

#include "platform/graphics/owned.h"
#include "platform/graphics/pixel_box.h"

namespace quill::graphics {

using CairoSurface = Owned<cairo_surface_t, cairo_surface_destroy>;
using CairoContext = Owned<cairo_t, cairo_destroy>;

/// Premultiplied ARGB pixels, in rows without gaps.
class Bitmap {
 public:
  /// Clear at first. Throws when it cannot be had.
  Bitmap(int width, int height);
  /// Takes over a sound image surface of 32 bits a pixel.
  explicit Bitmap(CairoSurface surface);

  int Width() const { return mWidth; }
  int Height() const { return mHeight; }
  PixelBox Box() const { return {0, 0, mWidth, mHeight}; }
  int Pitch() const { return mWidth * static_cast<int>(sizeof(std::uint32_t)); }
  std::size_t Bytes() const { return static_cast<std::size_t>(Pitch()) * mHeight; }
  std::uint32_t* Row(int y) const { return mPixels + static_cast<std::ptrdiff_t>(y) * mWidth; }
  cairo_surface_t* Surface() const { return mSurface.get(); }
  CairoContext BeginDrawing();

  /// A part known to hide whatever lies beneath it.
  const PixelBox& Opaque() const { return mOpaque; }
  void SetOpaque(const PixelBox& box) { mOpaque = box.Intersect(Box()); }

 private:
  CairoSurface mSurface;
  std::uint32_t* mPixels;
  int mWidth;
  int mHeight;
  PixelBox mOpaque;
};

/// Whether a bitmap of this size, with a border, is within what graphics cards take.
inline bool FitsTexture(const PixelBox& box) { return std::max(box.Width(), box.Height()) <= 8190; }

/// `color` with its components within 0 to 1; NaN counts as 0.
inline Color Clamped(Color color) {
  const auto clamp = [](float value) { return value > 0 ? std::min(value, 1.0f) : 0.0f; };
  return {clamp(color.r), clamp(color.g), clamp(color.b), clamp(color.a)};
}

inline Color Premultiplied(Color c) { return {c.r * c.a, c.g * c.a, c.b * c.a, c.a}; }

/// The components must be within 0 to 1.
inline std::uint32_t Pack(Color color) {
  // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and cheaper than lround.
  const auto byte = [](float value) { return static_cast<std::uint32_t>(value * 255 + 0.5f); };
  return byte(color.a) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

}  // namespace quill::graphics
