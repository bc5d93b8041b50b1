/*
 * Paints sprites into a bitmap in memory with pixman. `Show` compares the new list with the last
 * one, keeps the new one and repaints the damaged boxes. For each box `Redraw` looks for the
 * topmost sprite that hides all of it, copies that in and blends the sprites above over it. `Draw`
 * has three ways to do either: a solid fill, pixman reading the bitmap directly, or
 * `SpriteSampler` working through a strip.
 */
#include "platform/graphics/software_canvas.h"

#include <pixman.h>

#include <algorithm>
#include <new>
#include <utility>

#include "platform/graphics/damage.h"
#include "platform/graphics/sprite_sampler.h"

namespace quill::graphics {
namespace {

using Image = Owned<pixman_image_t, pixman_image_unref>;

constexpr Color kBlack{0, 0, 0, 1};
/// Sampling goes through a strip of this many rows, which stays in the processor's cache.
constexpr int kStripHeight = 16;

Image View(const Bitmap& bitmap) {
  // The image borrows the bitmap's memory, so the bitmap must outlive it.
  return Image(pixman_image_create_bits(PIXMAN_a8r8g8b8, bitmap.Width(), bitmap.Height(), bitmap.Row(0),
                                        bitmap.Pitch()));
}

Image Solid(Color color) {
  // Pixman takes 16 bits a channel. Times 257 repeats the byte in both halves, so 1 becomes 255
  // and then 65535, the full value.
  const auto word = [](float value) { return static_cast<std::uint16_t>(ToPixel(value * 255) * 257); };
  const pixman_color_t words{word(color.r), word(color.g), word(color.b), word(color.a)};
  return Image(pixman_image_create_solid_fill(&words));
}

/// `from` is the pixel of the source that lands on the top left corner of `to`.
void Composite(pixman_op_t op, const Image& source, const Image& mask, const PixelBox& from,
               const Image& target, const PixelBox& to) {
  pixman_image_composite32(op, source.get(), mask.get(), target.get(), from.left, from.top, 0, 0, to.left,
                           to.top, to.Width(), to.Height());
}

void DrawSampled(const Sprite& sprite, pixman_op_t op, const Image& target, const PixelBox& area) {
  const SpriteSampler sampler(sprite);
  const auto width = static_cast<std::size_t>(area.Width());
  const Image strip(
      pixman_image_create_bits_no_clear(PIXMAN_a8r8g8b8, area.Width(), kStripHeight, nullptr, 0));
  if (!strip) throw std::bad_alloc();
  std::uint32_t* const pixels = pixman_image_get_data(strip.get());
  // An area of 40 rows goes in strips of 16, 16 and 8. Each row is sampled before it is
  // composited, so the strip need not be cleared.
  for (int top = area.top; top < area.bottom; top += kStripHeight) {
    const PixelBox rows{area.left, top, area.right, std::min(top + kStripHeight, area.bottom)};
    for (int y = 0; y < rows.Height(); ++y) sampler.Sample(area.left, top + y, {pixels + y * width, width});
    Composite(op, strip, nullptr, {}, target, rows);
  }
}

void Draw(const Sprite& sprite, pixman_op_t op, const Image& target, const PixelBox& area) {
  const Color& tint = sprite.tint;
  if (!sprite.bitmap) return Composite(op, Solid(tint), nullptr, {}, target, area);

  const Affine& map = sprite.toScreen;
  // An aligned sprite may still be turned or mirrored; only with both of these positive does
  // pixman's plain copy match.
  const bool straight = sprite.aligned && map.xAxis.x > 0 && map.yAxis.y > 0;
  // With equal channels the premultiplied tint only fades, and a mask, of which pixman uses the
  // alpha alone, can do that.
  const bool onlyFaded = tint.r == tint.a && tint.g == tint.a && tint.b == tint.a;
  if (!straight || !onlyFaded) return DrawSampled(sprite, op, target, area);
  const PixelBox from = area.Moved(-ToPixel(map.origin.x), -ToPixel(map.origin.y));
  Composite(op, View(*sprite.bitmap), tint.a < 1 ? Solid(tint) : nullptr, from, target, area);
}

bool Hides(const Sprite& sprite, const PixelBox& area) {
  if (sprite.tint.a < 1 || !sprite.aligned || !sprite.bounds.Covers(area)) return false;
  if (!sprite.bitmap) return true;
  const PixelBox& opaque = sprite.bitmap->Opaque();
  return !opaque.IsEmpty() && PixelBox::Nearest(sprite.toScreen.Bounds(opaque.ToRect())).Covers(area);
}

}  // namespace

SoftwareCanvas::SoftwareCanvas(int width, int height) : mPixels(width, height) { Redraw(mPixels.Box()); }

std::vector<PixelBox> SoftwareCanvas::Show(std::vector<Sprite> sprites) {
  std::vector<PixelBox> damage = FindDamage(mSprites, sprites, mPixels.Box());
  // After the comparison, which needs the old list, and before `Redraw`, which reads the new one.
  mSprites = std::move(sprites);
  for (const PixelBox& area : damage) Redraw(area);
  return damage;
}

void SoftwareCanvas::Redraw(const PixelBox& area) {
  const Image target = View(mPixels);
  const auto floor =
      std::find_if(mSprites.rbegin(), mSprites.rend(), [&](const Sprite& s) { return Hides(s, area); });
  Draw(floor != mSprites.rend() ? *floor : Sprite{.tint = kBlack}, PIXMAN_OP_SRC, target, area);
  // `base()` is the sprite just above the floor. Without a floor it is the first one, so the whole
  // list is blended over black.
  for (auto sprite = floor.base(); sprite != mSprites.end(); ++sprite) {
    const PixelBox part = sprite->bounds.Intersect(area);
    if (!part.IsEmpty()) Draw(*sprite, PIXMAN_OP_OVER, target, part);
  }
}

}  // namespace quill::graphics
