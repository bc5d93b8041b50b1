#include "platform/graphics/sprite_maker.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/graphics/glyph_text.h"

namespace quill::graphics {
namespace {

constexpr float kMinAlpha = 0.5f / 255;
/// An item thinner than this many pixels is not drawn; any other gets one at least.
constexpr float kMinPixels = 0.1f;
constexpr float kMaxPixels = 1e8f;
constexpr float kMaxScale = 256;
constexpr float kUprightTolerance = 1e-4f;

/// Small slanted items are rasterised finer, to make up for the blur of the second sampling.
constexpr float kOversampling = 1.5f;
constexpr std::int64_t kMaxOversampledArea = 320 * 320;

/// Of an item larger than this many screens only the visible tiles are rasterised.
constexpr std::int64_t kMaxScreens = 2;
constexpr std::int64_t kMinWholeArea = 1 << 20;
constexpr int kTile = 256;
/// A text larger than this is painted in tiles, each on a thread of its own.
constexpr std::int64_t kMostWholeTextArea = 2 * kTile * kTile;

/// Besides what the current frame shows, the rasters kept for what may come back.
constexpr std::size_t kSpareBytes = 2 << 20;
/// Once this much is dropped (a page closed, the window resized), the heap's free pages go back to the
/// system.
constexpr std::size_t kTrimAfterBytes = 4 << 20;

/// An item in the form that shares the most rasters with others.
struct Subject {
  Content content;
  Affine toScreen;
  Color tint;
  Sector sector;

  Vec2 Scale() const { return {toScreen.xAxis.Length(), toScreen.yAxis.Length()}; }
};

bool IsUpright(const Affine& map) {
  const auto along = [](float main, float other) {
    return std::abs(other) <= std::abs(main) * kUprightTolerance;
  };
  return (along(map.xAxis.x, map.xAxis.y) && along(map.yAxis.y, map.yAxis.x)) ||
         (along(map.xAxis.y, map.xAxis.x) && along(map.yAxis.x, map.yAxis.y));
}

/// False for nothing to paint, and for numbers that no raster can be made from, NaN among them.
bool IsDrawable(const DrawItem& item) {
  const Affine& map = item.toScreen;
  const Vec2 scale{map.xAxis.Length(), map.yAxis.Length()};
  if (!(std::abs(map.Determinant()) > 0 && std::abs(map.origin.x) + std::abs(map.origin.y) < kMaxPixels))
    return false;
  // NOLINTNEXTLINE(misc-redundant-expression): a paint that holds a NaN differs from itself.
  if (item.clip.IsEmpty() || !(item.paint == item.paint)) return false;
  if (const auto* text = std::get_if<TextPaint>(&item.paint)) {
    return text->text && scale.x < kMaxScale && scale.y < kMaxScale;
  }
  const auto* picture = std::get_if<PicturePaint>(&item.paint);
  const auto inRange = [](float pixels) { return pixels >= kMinPixels && pixels < kMaxPixels; };
  return (!picture || picture->picture) && item.sectorTo > item.sectorFrom &&
         inRange(item.size.x * scale.x) && inRange(item.size.y * scale.y) && scale.x < kMaxPixels &&
         scale.y < kMaxPixels;
}

Subject SubjectOf(const DrawItem& item) {
  Subject subject{{item.paint, item.size}, item.toScreen, Clamped(item.tint), {}};
  if (auto* text = std::get_if<TextPaint>(&subject.content.paint)) {
    subject.content.size = {};
    text->color = Clamped(text->color);
    // A fade then needs no new raster.
    if (!static_cast<const GlyphText&>(*text->text).HasSpans())
      subject.tint.a *= std::exchange(text->color.a, 1);
    return subject;
  }
  if (item.sectorTo - item.sectorFrom < 1) subject.sector = {item.sectorFrom, item.sectorTo};
  auto* picture = std::get_if<PicturePaint>(&subject.content.paint);
  if (picture && picture->slice == Insets{} && subject.sector == Sector{}) {
    // A plain picture's size is only one more scale.
    const Vec2 size = subject.content.size = picture->picture->PixelSize();
    subject.toScreen = item.toScreen * Affine{{item.size.x / size.x, 0}, {0, item.size.y / size.y}, {}};
    picture->density = 1;
  }
  return subject;
}

/// The colour of a shape that is nothing but a rectangle of it.
std::optional<Color> PlainFill(const Subject& subject) {
  const auto* shape = std::get_if<Shape>(&subject.content.paint);
  if (!shape || shape->top != shape->bottom || shape->radius > 0 || shape->shadow > 0 ||
      (shape->stroke.a > 0 && shape->strokeWidth > 0) || subject.sector != Sector{}) {
    return std::nullopt;
  }
  return Clamped(shape->top);
}

std::optional<Sprite> FillSprite(const Subject& subject, Color color, const PixelBox& clip) {
  // Each edge is rounded by itself, so that neighbours meet without a seam.
  PixelBox box = PixelBox::Nearest(subject.toScreen.Bounds({{}, subject.content.size}));
  box = box.Unite({box.left, box.top, box.left + 1, box.top + 1}).Intersect(clip);
  if (box.IsEmpty() || color.a < kMinAlpha) return std::nullopt;
  return Sprite{.bounds = box, .tint = Premultiplied(color * subject.tint)};
}

/// From the pixels of `grid` to the screen. With `snap` they fall on whole pixels, about the same centre.
Affine Placement(const Affine& map, const Grid& grid, bool snap) {
  const Affine exact{map.xAxis / grid.scale.x, map.yAxis / grid.scale.y, map.origin};
  if (!snap) return exact;
  const auto unit = [](Vec2 axis) {
    return std::abs(axis.x) > std::abs(axis.y) ? Vec2{std::copysign(1.0f, axis.x), 0}
                                               : Vec2{0, std::copysign(1.0f, axis.y)};
  };
  Affine snapped{unit(map.xAxis), unit(map.yAxis), {}};
  const Vec2 center = PixelBox{0, 0, grid.width, grid.height}.ToRect().Center();
  const Vec2 origin = map.origin + (exact.Direction(center) - snapped.Direction(center));
  snapped.origin = PixelBox::Nearest({origin, origin}).ToRect().min;
  return snapped;
}

PixelBox ScreenBounds(const Affine& placement, const PixelBox& part, bool aligned) {
  const Rect bounds = placement.Bounds(part.ToRect());
  return aligned ? PixelBox::Nearest(bounds) : PixelBox::Around(bounds).Grown(1);
}

PixelBox VisibleTiles(const Affine& placement, const PixelBox& clip) {
  const PixelBox box = PixelBox::Around(placement.Inverse().Bounds(clip.ToRect())).Grown(1);
  return {box.left & -kTile, box.top & -kTile, (box.right + kTile) & -kTile, (box.bottom + kTile) & -kTile};
}

}  // namespace

std::vector<Sprite> SpriteMaker::Make(const DrawList& list, const PixelBox& screen) {
  return *Make(list, screen, std::nullopt);
}

std::optional<std::vector<Sprite>> SpriteMaker::MakeInTime(const DrawList& list, const PixelBox& screen) {
  return Make(list, screen, std::chrono::steady_clock::now() + kPatience);
}

std::optional<std::vector<Sprite>> SpriteMaker::Make(
    const DrawList& list, const PixelBox& screen,
    std::optional<std::chrono::steady_clock::time_point> until) {
  std::vector<Sprite> sprites;
  sprites.reserve(list.size());
  mRough = false;
  // Whatever happens, no text is still painting once the frame goes on.
  const struct TextsFinished {
    RasterCache& cache;
    ~TextsFinished() { cache.FinishTexts(); }
  } textsFinished{mCache};
  mCache.BeginFrame();
  if (std::exchange(mScreen, screen) != screen) {
    // At another size nothing is met exactly. Stand-ins for everything, then the sharp rasters, would paint
    // the frame twice, while the rasters of the old size were still held.
    mDropped += mCache.DropRasters();
  }
  for (const DrawItem& item : list) {
    MakeSprites(item, screen, sprites);
  }
  // What the workers painted meanwhile. A picture that cannot be read shows nothing.
  const std::vector<std::pair<std::size_t, Painting>> waiting = std::exchange(mWaiting, {});
  mCache.FinishTexts();
  const bool inTime = !until || std::ranges::all_of(waiting, [&](const auto& sprite) {
    return sprite.second.wait_until(*until) == std::future_status::ready;
  });
  mCache.Settle();
  if (inTime) {
    for (auto at = waiting.rbegin(); at != waiting.rend(); ++at) {
      if (!(sprites[at->first].bitmap = at->second.get())) sprites.erase(sprites.begin() + at->first);
    }
  }
  mRough |= !inTime;
  mDropped += mCache.EndFrame(kSpareBytes);
  if (mDropped >= kTrimAfterBytes) {
    // What the rasters of a page or of another size leave free lies scattered through the heap, among what
    // lives on; the allocator returns it only from the heap's top.
    malloc_trim(0);
    mDropped = 0;
  }
  if (!inTime) return std::nullopt;
  return sprites;
}

void SpriteMaker::MakeSprites(const DrawItem& item, const PixelBox& screen, std::vector<Sprite>& sprites) {
  if (!IsDrawable(item)) return;
  const Subject subject = SubjectOf(item);
  const PixelBox clip = PixelBox::Nearest(item.clip).Intersect(screen);
  if (clip.IsEmpty() || subject.tint.a < kMinAlpha) return;
  const bool upright = IsUpright(subject.toScreen);
  if (const auto color = PlainFill(subject); color && upright) {
    if (auto fill = FillSprite(subject, *color, clip)) sprites.push_back(*fill);
    return;
  }

  const Vec2 scale = subject.Scale();
  Grid wanted = subject.content.GridFor(scale);
  if (!upright && wanted.part.Area() <= kMaxOversampledArea) {
    wanted = subject.content.GridFor(scale * kOversampling);
  }
  const Affine ideal = Placement(subject.toScreen, wanted, upright);
  if (ScreenBounds(ideal, wanted.part, upright).Intersect(clip).IsEmpty()) return;

  const auto place = [&](Raster raster, const Grid& grid) {
    if (!raster.bitmap && !raster.painting.valid()) return;
    const bool met = raster.grid == grid;
    mRough |= !met;
    Sprite sprite{
        .bitmap = std::move(raster.bitmap), .tint = Premultiplied(subject.tint), .aligned = upright && met};
    sprite.toScreen = met ? ideal : Placement(subject.toScreen, raster.grid, false);
    sprite.toScreen.origin = sprite.toScreen * raster.grid.part.ToRect().min;
    const PixelBox box{0, 0, raster.grid.part.Width(), raster.grid.part.Height()};
    sprite.bounds = ScreenBounds(sprite.toScreen, box, sprite.aligned).Intersect(clip);
    if (sprite.bounds.IsEmpty()) return;
    if (raster.painting.valid()) mWaiting.emplace_back(sprites.size(), std::move(raster.painting));
    sprites.push_back(std::move(sprite));
  };
  const std::int64_t maxArea = std::max(kMinWholeArea, kMaxScreens * screen.Area());
  const bool isText = std::holds_alternative<TextPaint>(subject.content.paint);
  if (wanted.part.Area() <= (isText ? kMostWholeTextArea : maxArea) && FitsTexture(wanted.part)) {
    place(mCache.GetNear(subject.content, wanted, scale, subject.sector, maxArea), wanted);
    return;
  }
  // Each tile by itself, so that what scrolls into view is all that is painted.
  const PixelBox visible = wanted.part.Intersect(VisibleTiles(ideal, clip));
  for (int top = visible.top & -kTile; top < visible.bottom; top += kTile) {
    for (int left = visible.left & -kTile; left < visible.right; left += kTile) {
      Grid tile = wanted;
      tile.part = visible.Intersect({left, top, left + kTile, top + kTile});
      if (!tile.part.IsEmpty()) place(mCache.Get(subject.content, tile, subject.sector), tile);
    }
  }
}

}  // namespace quill::graphics
