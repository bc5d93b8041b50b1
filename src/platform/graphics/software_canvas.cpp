#include "platform/graphics/software_canvas.h"

#include <pixman.h>

#include <algorithm>
#include <utility>

#include "platform/graphics/damage.h"

namespace quill::graphics {
namespace {

using Image = Owned<pixman_image_t, pixman_image_unref>;

constexpr Color kBlack{0, 0, 0, 1};
/// Tinting goes through a strip of this many rows, which stays in the processor's cache.
constexpr int kStripHeight = 16;

Image View(const Bitmap& bitmap) {
  return Image(pixman_image_create_bits(PIXMAN_a8r8g8b8, bitmap.Width(), bitmap.Height(), bitmap.Row(0),
                                        bitmap.Pitch()));
}

Image Solid(Color color) {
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

/// The sprite's bitmap as it lies on the screen, with (0, 0) at the corner of its bounds. Empty when it is
/// too thin to be sampled.
Image Transformed(const Sprite& sprite) {
  Affine toBounds = sprite.toScreen;
  toBounds.origin -= sprite.bounds.ToRect().min;
  const Affine map = toBounds.Inverse();
  const pixman_f_transform exact{
      {{map.xAxis.x, map.yAxis.x, map.origin.x}, {map.xAxis.y, map.yAxis.y, map.origin.y}, {0, 0, 1}}};
  pixman_transform transform;
  if (!pixman_transform_from_pixman_f_transform(&transform, &exact)) return nullptr;
  Image image = View(*sprite.bitmap);
  pixman_image_set_transform(image.get(), &transform);
  pixman_image_set_filter(image.get(), sprite.aligned ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR,
                          nullptr, 0);
  return image;
}

void DrawTinted(const Image& source, Color tint, const PixelBox& from, const Image& target,
                const PixelBox& to) {
  const Image mask = Solid(tint);
  pixman_image_set_component_alpha(mask.get(), true);
  const Image strip(pixman_image_create_bits_no_clear(PIXMAN_a8r8g8b8, to.Width(), kStripHeight, nullptr, 0));
  for (int y = 0; y < to.Height(); y += kStripHeight) {
    const PixelBox rows{0, 0, to.Width(), std::min(kStripHeight, to.Height() - y)};
    Composite(PIXMAN_OP_SRC, source, mask, from.Moved(0, y), strip, rows);
    Composite(PIXMAN_OP_OVER, strip, nullptr, rows, target, rows.Moved(to.left, to.top + y));
  }
}

void Draw(const Sprite& sprite, pixman_op_t op, const Image& target, const PixelBox& area) {
  const Color& tint = sprite.tint;
  if (!sprite.bitmap) return Composite(op, Solid(tint), nullptr, {}, target, area);

  const bool straight = sprite.aligned && sprite.toScreen.xAxis.x > 0 && sprite.toScreen.yAxis.y > 0;
  const Image source = straight ? View(*sprite.bitmap) : Transformed(sprite);
  if (!source) return;
  const PixelBox from =
      straight ? area.Moved(-ToPixel(sprite.toScreen.origin.x), -ToPixel(sprite.toScreen.origin.y))
               : area.Moved(-sprite.bounds.left, -sprite.bounds.top);
  if (tint.r != tint.a || tint.g != tint.a || tint.b != tint.a)
    return DrawTinted(source, tint, from, target, area);
  Composite(op, source, tint.a < 1 ? Solid(tint) : nullptr, from, target, area);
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
  mSprites = std::move(sprites);
  for (const PixelBox& area : damage) Redraw(area);
  return damage;
}

void SoftwareCanvas::Redraw(const PixelBox& area) {
  const Image target = View(mPixels);
  const auto floor =
      std::find_if(mSprites.rbegin(), mSprites.rend(), [&](const Sprite& s) { return Hides(s, area); });
  Draw(floor != mSprites.rend() ? *floor : Sprite{.tint = kBlack}, PIXMAN_OP_SRC, target, area);
  for (auto sprite = floor.base(); sprite != mSprites.end(); ++sprite) {
    const PixelBox part = sprite->bounds.Intersect(area);
    if (!part.IsEmpty()) Draw(*sprite, PIXMAN_OP_OVER, target, part);
  }
}

}  // namespace quill::graphics
