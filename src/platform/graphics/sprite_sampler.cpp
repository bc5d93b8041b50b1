/*
 * Samples a bitmap bilinearly in fixed point. The constructor inverts the sprite's placement once,
 * into a starting place and the steps for one screen pixel right and down; `Sample` finds its
 * first place from these and then adds a step per pixel. Each result blends up to four neighbours,
 * first the two rows, then the two columns, and is multiplied by the tint.
 */
#include "platform/graphics/sprite_sampler.h"

#include <bit>
#include <cstring>

namespace quill::graphics {
namespace {

constexpr int kFractionBits = 20;
constexpr int kWeightBits = 8;
constexpr std::uint16_t kFullWeight = 1 << kWeightBits;

// Two neighbouring pixels, which the compiler keeps in one register.
using Pair = std::uint16_t __attribute__((vector_size(16)));
using Bytes = std::uint8_t __attribute__((vector_size(16)));
using Halves = std::uint64_t __attribute__((vector_size(16)));
using Quarters = std::uint32_t __attribute__((vector_size(16)));

std::int64_t ToFixed(float value) {
  constexpr float kLimit = 1 << 24;
  // NaN fails the comparison and becomes the lower limit. The largest result is 2^44, which leaves
  // room to multiply it by pixel offsets.
  return std::llround((value > -kLimit ? std::min(value, kLimit) : -kLimit) * (1 << kFractionBits));
}

std::uint16_t WeightOf(std::int64_t place) {
  // The top 8 bits of the fraction: 2.25 gives 64 of 256. For -0.25 it gives 192, the share
  // counted from pixel -1.
  return (place >> (kFractionBits - kWeightBits)) & (kFullWeight - 1);
}
// NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and cheaper than lround.
std::uint16_t WeightOf(float share) { return static_cast<std::uint16_t>(share * kFullWeight + 0.5f); }

Pair Widen(std::uint64_t pixels) {
  const auto bytes = std::bit_cast<Bytes>(Halves{pixels, 0});
  return std::bit_cast<Pair>(
      __builtin_shufflevector(bytes, Bytes{}, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
}

std::uint32_t NarrowFirst(Pair pair) {
  const auto bytes = std::bit_cast<Bytes>(pair);
  return std::bit_cast<Quarters>(
      __builtin_shufflevector(bytes, bytes, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30))[0];
}

Pair Mix(Pair from, Pair to, std::uint16_t weight) {
  // The difference may wrap around in 16 bits, but the sum comes out right, as it is at most 255 *
  // 256 + 128. From 200 to 100 with weight 64 gives 175.
  return ((from << kWeightBits) + (to - from) * weight + kFullWeight / 2) >> kWeightBits;
}

std::uint64_t TwoPixels(const std::uint32_t* first) {
  std::uint64_t pixels;
  std::memcpy(&pixels, first, sizeof pixels);
  return pixels;
}

/// All around the bitmap is clear, which smooths its edges.
std::uint64_t TwoPixelsAtEdge(const Bitmap& bitmap, std::int64_t x, std::int64_t y) {
  if (y < 0 || y >= bitmap.Height()) return 0;
  const std::uint32_t* row = bitmap.Row(static_cast<int>(y));
  return (x >= 0 ? row[x] : 0) | (x + 1 < bitmap.Width() ? std::uint64_t{row[x + 1]} << 32 : 0);
}

}  // namespace

SpriteSampler::SpriteSampler(const Sprite& sprite) : mSprite(sprite) {
  const auto fixed = [](Vec2 v) { return Fixed{ToFixed(v.x), ToFixed(v.y)}; };
  constexpr Vec2 kPixelCenter{0.5f, 0.5f};
  const Affine toBitmap = sprite.toScreen.Inverse();
  // Pixel centres lie at halves; taking the half off again makes a whole number mean exactly one
  // bitmap pixel, with no blending.
  mCorner = fixed(toBitmap * (sprite.bounds.ToRect().min + kPixelCenter) - kPixelCenter);
  mRight = fixed(toBitmap.xAxis);
  mDown = fixed(toBitmap.yAxis);
}

void SpriteSampler::Sample(int x, int y, std::span<std::uint32_t> pixels) const {
  const Bitmap& bitmap = *mSprite.bitmap;
  const std::uint32_t* const source = bitmap.Row(0);
  const std::uint64_t width = bitmap.Width();
  const std::uint64_t height = bitmap.Height();
  const Color& color = mSprite.tint;
  // In the order of a pixel's bytes in memory, blue first. The other four lanes stay zero, as only
  // the first pixel is kept.
  const Pair tint{WeightOf(color.b), WeightOf(color.g), WeightOf(color.r), WeightOf(color.a)};
  const Fixed step = mRight;
  x -= mSprite.bounds.left;
  y -= mSprite.bounds.top;
  Fixed at{mCorner.x + step.x * x + mDown.x * y, mCorner.y + step.y * x + mDown.y * y};

  for (std::uint32_t& pixel : pixels) {
    // Unsigned, so that one comparison also finds what lies before the bitmap.
    const std::uint64_t column = at.x >> kFractionBits;
    const std::uint64_t row = at.y >> kFractionBits;
    std::uint64_t upper = 0;
    std::uint64_t lower = 0;
    // Both columns and both rows exist here, so no bounds are checked. A bitmap one pixel wide or
    // high always takes the edge path, which also covers column and row -1, where adding 1 wraps
    // to 0.
    if (column < width - 1 && row < height - 1) {
      upper = TwoPixels(source + row * width + column);
      lower = TwoPixels(source + (row + 1) * width + column);
    } else if (column + 1 <= width && row + 1 <= height) {
      upper = TwoPixelsAtEdge(bitmap, at.x >> kFractionBits, at.y >> kFractionBits);
      lower = TwoPixelsAtEdge(bitmap, at.x >> kFractionBits, (at.y >> kFractionBits) + 1);
    }
    if ((upper | lower) == 0) {
      pixel = 0;
    } else {
      const Pair left = Mix(Widen(upper), Widen(lower), WeightOf(at.y));
      // Moves the right column's pixel into the first half, to line up with the left one.
      const Pair right = std::bit_cast<Pair>(Halves{std::bit_cast<Halves>(left)[1], 0});
      pixel = NarrowFirst((Mix(left, right, WeightOf(at.x)) * tint + kFullWeight / 2) >> kWeightBits);
    }
    at = {at.x + step.x, at.y + step.y};
  }
}

}  // namespace quill::graphics
