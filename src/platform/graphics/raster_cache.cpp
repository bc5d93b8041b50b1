/*
 * Turns drawable contents into bitmaps on worker threads and decides how long they stay in memory.
 * A request finds its content's family, then an entry with the same grid and sector; on a miss a
 * painting starts, and the caller gets a copy that may still hold only a future. `Settle` swaps
 * finished futures for bitmaps and corrects the byte count; `EndFrame` runs it first, then evicts
 * by age and budget. `BeginFrame` has to come before a frame's requests, because eviction spares
 * only entries stamped with the current `mFrame`.
 */
#include "platform/graphics/raster_cache.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <map>
#include <utility>

#include "platform/graphics/encoded_picture.h"
#include "platform/graphics/glyph_text.h"
#include "platform/graphics/hash.h"

namespace quill::graphics {
namespace {

/// What is cheap to paint again is dropped after this many frames out of use.
constexpr std::uint64_t kShortLife = 8;
// For what stayed in use over at least `kShortLife` frames.
constexpr std::uint64_t kLongLife = 600;
// A flat charge for each entry, so that tiny rasters and those without a bitmap count as well.
constexpr std::size_t kEntryBytes = 512;
/// Past the frame that decoded them, of the decoded pictures only the newest small ones are kept, up to
/// this many bytes.
constexpr std::size_t kMaxSourceBytes = 512 << 10;
constexpr std::size_t kSourceBudget = 2 << 20;

// A raster stands in for another scale while it is neither stretched nor shrunk by more than these.
constexpr float kMaxStretch = 1.2f;
constexpr float kMaxShrink = 2;
/// A stand-in for something that grows is made this much too large, to last for a while.
constexpr float kHeadroom = 1.4f;
/// What turning an item does to its scale, as a share of it.
constexpr float kScaleNoise = 1e-6f;
/// Text scales are multiples of this, so that rounding noise does not make new ones.
constexpr float kTextScaleStep = 1.0f / 1024;

const GlyphText& GlyphsOf(const TextPaint& paint) { return static_cast<const GlyphText&>(*paint.text); }
/// While it paints, what it will hold.
std::size_t BytesOf(const Raster& raster) {
  // An entry must leave `mBytes` with the amount it came in with, so a stored raster may turn from
  // painting to painted only in `Settle`, which books both amounts.
  if (raster.painting.valid()) return kEntryBytes + static_cast<std::size_t>(raster.grid.part.Area()) * 4;
  return kEntryBytes + (raster.bitmap ? raster.bitmap->Bytes() : 0);
}

/// How much `raster` has to be shrunk to stand in for `wanted`; 0 when it cannot.
float Shrinkage(const Grid& raster, const Grid& wanted) {
  // The less shrunk axis decides, which lets one raster serve a card all through its flip.
  const float least = std::min(raster.scale.x / wanted.scale.x, raster.scale.y / wanted.scale.y);
  // A raster at scale 1 serves wanted scales from 0.5 to 1.2. For a card wanted at 0.1 by 1 the
  // ratios are 10 and 1, and the 1 counts.
  return least >= 1 / kMaxStretch && least <= kMaxShrink ? least : 0;
}

}  // namespace

Grid Content::GridFor(Vec2 scale) const {
  Grid grid;
  if (const auto* text = std::get_if<TextPaint>(&paint)) {
    for (const int axis : {0, 1}) {
      // A scale of 1.5003 becomes 1536 steps, which is 1.5. At least one step is kept, so the
      // scale does not reach zero.
      grid.scale[axis] = std::max(1.0f, std::round(scale[axis] / kTextScaleStep)) * kTextScaleStep;
    }
    grid.part = GlyphsOf(*text).Extent(grid.scale);
    return grid;
  }
  grid.width = std::max(1, ToPixel(size.x * scale.x));
  grid.height = std::max(1, ToPixel(size.y * scale.y));
  // The scale follows from the whole pixels: 33.3 units at 1.5 make 49.95, so 50 pixels and a
  // scale of about 1.5015.
  grid.scale = {static_cast<float>(grid.width) / size.x, static_cast<float>(grid.height) / size.y};
  const auto* shape = std::get_if<Shape>(&paint);
  grid.part = shape ? ShapeExtent(*shape, grid) : PixelBox{0, 0, grid.width, grid.height};
  return grid;
}

// What the hash leaves out, such as a shape's shadow, costs only collisions, because the map still
// compares contents with `==`.
std::size_t RasterCache::ContentHash::operator()(const Content& content) const {
  std::size_t seed = 0;
  if (const auto* text = std::get_if<TextPaint>(&content.paint)) {
    seed =
        HashFloats(std::hash<const void*>{}(text->text.get()), text->color.r, text->color.g, text->color.b);
  } else if (const auto* picture = std::get_if<PicturePaint>(&content.paint)) {
    seed = std::hash<const void*>{}(picture->picture.get());
  } else {
    const Shape& shape = std::get<Shape>(content.paint);
    seed = HashFloats(0, shape.top.r, shape.top.g, shape.top.b, shape.top.a, shape.stroke.a, shape.radius);
  }
  return HashFloats(seed, content.size.x, content.size.y);
}

const std::shared_ptr<const Bitmap>& Raster::Wait() {
  // The future is emptied before `get`, so after a throw the raster is no longer painting and a
  // second call returns at once.
  if (painting.valid()) bitmap = std::exchange(painting, {}).get();
  return bitmap;
}

void RasterCache::FinishTexts() {
  // `wait` leaves a painting's exception in the shared future, for `Settle` to meet.
  for (const Painting& painting : std::exchange(mTexts, {})) painting.wait();
}

void RasterCache::Settle() {
  std::exception_ptr failure;
  std::vector<Content> painting;
  for (const Content& content : std::exchange(mPainting, {})) {
    const auto family = mFamilies.find(content);
    // The family may have been evicted while its raster was painting.
    if (family == mFamilies.end()) continue;
    // What failed to paint is tried again when next asked for.
    std::erase_if(family->second.entries, [&](Entry& entry) {
      Raster& raster = entry.raster;
      if (!raster.painting.valid()) return false;
      if (raster.painting.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        if (painting.empty() || !(painting.back() == content)) painting.push_back(content);
        return false;
      }
      // The estimate goes out before `Wait` changes what `BytesOf` gives, so a failed painting
      // leaves nothing in the count.
      mBytes -= BytesOf(raster);
      try {
        raster.Wait();
      } catch (...) {
        if (!failure) failure = std::current_exception();
        return true;
      }
      mBytes += BytesOf(raster);
      return false;
    });
    if (family->second.entries.empty()) mFamilies.erase(family);
  }
  // Stored before the throw, or the unfinished paintings would be forgotten.
  mPainting = std::move(painting);
  if (failure) std::rethrow_exception(failure);
}

template <class Predicate>
void RasterCache::DropIf(Predicate unwanted) {
  for (auto at = mFamilies.begin(); at != mFamilies.end();) {
    std::erase_if(at->second.entries, [&](const Entry& entry) {
      if (entry.lastFrame == mFrame || !unwanted(at->first, entry)) return false;
      mBytes -= BytesOf(entry.raster);
      return true;
    });
    at = at->second.entries.empty() ? mFamilies.erase(at) : std::next(at);
  }
}

std::size_t RasterCache::EndFrame(std::size_t spare) {
  Settle();
  DropSources();
  const std::size_t before = mBytes;
  if (mFrame % kShortLife == 0) {
    // Age counts even when memory is plentiful. A raster used in frames 100 to 105 was fleeting
    // and goes at frame 120; one used from 100 to 110 can stay until frame 712.
    DropIf([this](const Content& content, const Entry& entry) {
      if (entry.sector != Sector{}) return true;
      const auto* picture = std::get_if<PicturePaint>(&content.paint);
      // A picture without slices is left to the byte budget below.
      if (picture && picture->slice == Insets{}) return false;
      const bool fleeting = entry.lastFrame - entry.firstFrame < kShortLife;
      return mFrame - entry.lastFrame > (fleeting ? kShortLife : kLongLife);
    });
  }
  if (mBytes <= spare) return before - mBytes;

  std::map<std::uint64_t, std::size_t> bytesByFrame;
  for (const auto& [content, family] : mFamilies) {
    for (const Entry& entry : family.entries) bytesByFrame[entry.lastFrame] += BytesOf(entry.raster);
  }
  const std::size_t budget = bytesByFrame[mFrame] + spare;
  if (mBytes > budget) {
    // Say 100 bytes were last used in frame 5, 50 in frame 6 and 80 in the current frame 7, with
    // 60 spare. The budget is 140; without frame 5 there are 130 left, so frame 6 stays. The loop
    // ends at the current frame at the latest, whose bytes alone fit the budget.
    std::size_t left = mBytes;
    auto oldest = bytesByFrame.begin();
    while ((left -= oldest->second) > budget) ++oldest;
    DropIf([last = oldest->first](const Content&, const Entry& entry) { return entry.lastFrame <= last; });
  }
  return before - mBytes;
}

std::size_t RasterCache::DropRasters() {
  const std::size_t before = mBytes;
  DropIf([](const Content&, const Entry&) { return true; });
  return before - mBytes;
}

void RasterCache::ReleaseUnused() {
  // What is still painting is dropped too: its workers finish it for nobody.
  DropRasters();
  // Paintings under way hold their own copy of the decoding's future, so this does not disturb
  // them.
  mSources.clear();
}

void RasterCache::DropSources() {
  std::size_t bytes = 0;
  // The list runs from the newest, so the running sum favours recent use. Of pictures of 400 by
  // 300 pixels, 480000 bytes each, the first four stay.
  std::erase_if(mSources, [&](const Source& source) {
    return source.bytes > kMaxSourceBytes || (bytes += source.bytes) > kSourceBudget;
  });
}

Raster RasterCache::Get(const Content& content, const Grid& grid, Sector sector) {
  return Fetch(FamilyOf(content), content, grid, sector);
}

Raster RasterCache::GetNear(const Content& content, const Grid& grid, Vec2 scale, Sector sector,
                            std::int64_t maxArea) {
  Family& family = FamilyOf(content);
  return Fetch(family, content, ChooseGrid(family, content, grid, scale, maxArea), sector);
}

RasterCache::Family& RasterCache::FamilyOf(const Content& content) {
  Family& family = mFamilies[content];
  // Only a frame's first request moves the stamps, so later ones in that frame still see when the
  // content was last used before it. Requests older than the previous frame are forgotten.
  if (family.lastFrame != mFrame) {
    family.frameBefore = std::exchange(family.lastFrame, mFrame);
    std::erase_if(family.unmet, [this](const Request& request) { return request.frame + 1 < mFrame; });
  }
  return family;
}

Raster RasterCache::Fetch(Family& family, const Content& content, const Grid& grid, Sector sector) {
  const bool whole = sector == Sector{};
  // The whole raster is fetched even when the sector is cached, which marks it as used too.
  Raster raster = whole ? Raster{grid} : Fetch(family, content, grid, {});
  for (Entry& entry : family.entries) {
    if (entry.raster.grid != grid || entry.sector != sector) continue;
    entry.lastFrame = mFrame;
    return entry.raster;
  }
  if (whole) {
    // Cutting needs the pixels, so this blocks the caller until a worker is done. Only the local
    // copy gives up its future; the stored whole raster keeps its own for `Settle`.
    raster = Paint(content, grid);
  } else if (raster.Wait()) {
    raster.bitmap = std::make_shared<Bitmap>(PaintSector(*raster.bitmap, sector.from, sector.to, grid));
  }
  if (raster.painting.valid()) mPainting.push_back(content);
  family.entries.push_back({raster, sector, mFrame, mFrame});
  mBytes += BytesOf(raster);
  return raster;
}

Grid RasterCache::ChooseGrid(Family& family, const Content& content, const Grid& wanted, Vec2 scale,
                             std::int64_t maxArea) {
  const bool justAppeared = family.frameBefore + 1 != mFrame;
  const auto isCached = [&](const Entry& entry) { return entry.raster.grid == wanted; };
  const auto isResting = [&](const Request& request) {
    return request.frame != mFrame && (request.scale - scale).Length() <= scale.Length() * kScaleNoise;
  };
  // An exact raster is worth painting for what just appeared or has come to rest. Anything else is
  // noted as unmet, so that the same scale in the next frame counts as resting.
  if (justAppeared || std::ranges::any_of(family.entries, isCached) ||
      std::ranges::any_of(family.unmet, isResting)) {
    return wanted;
  }
  family.unmet.push_back({scale, mFrame});

  const Grid* best = nullptr;
  const auto misfit = [&](const Grid& grid) { return std::abs(Shrinkage(grid, wanted) - kMaxStretch); };
  for (const Entry& entry : family.entries) {
    const Grid& grid = entry.raster.grid;
    if (Shrinkage(grid, wanted) == 0 || (best && misfit(*best) <= misfit(grid))) continue;
    // A text may have gained lines since; a raster whose part no longer matches its extent would
    // cut them off.
    if (content.GridFor(grid.scale).part == grid.part) best = &grid;
  }
  if (best) return *best;
  // Made for 1.4 times the wanted scale, it can serve from 0.7 up to about 1.68 times that scale.
  const Grid roomy = content.GridFor(wanted.scale * kHeadroom);
  return roomy.part.Area() <= maxArea && FitsTexture(roomy.part) ? roomy : wanted;
}

Raster RasterCache::Paint(const Content& content, const Grid& grid) {
  if (const auto* shape = std::get_if<Shape>(&content.paint)) {
    // The worker gets copies of the shape and grid, and so shares no state with the cache.
    return {grid, nullptr, mWorkers.Run([shape = *shape, grid]() -> std::shared_ptr<const Bitmap> {
              return std::make_shared<Bitmap>(PaintShape(shape, grid));
            })};
  }
  if (const auto* text = std::get_if<TextPaint>(&content.paint)) {
    Painting painting = mWorkers.Run([text = *text, grid]() -> std::shared_ptr<const Bitmap> {
      return std::make_shared<Bitmap>(GlyphsOf(text).Paint(text.color, grid));
    });
    mTexts.push_back(painting);
    return {grid, nullptr, std::move(painting)};
  }
  const auto& paint = std::get<PicturePaint>(content.paint);
  // The capture calls `Decoded` before `Run` is entered, which queues the decoding ahead of the
  // painting that blocks on it.
  return {grid, nullptr,
          mWorkers.Run([source = Decoded(paint.picture), paint, grid]() -> std::shared_ptr<const Bitmap> {
            // Its decoding came first, so it has started.
            const std::shared_ptr<const Bitmap>& pixels = source.get();
            return pixels ? std::make_shared<Bitmap>(PaintPicture(*pixels, paint, grid)) : nullptr;
          })};
}

Painting RasterCache::Decoded(const std::shared_ptr<const Picture>& picture) {
  if (const auto found = std::ranges::find(mSources, picture, &Source::picture); found != mSources.end()) {
    // Splicing moves the node without copying it, so `found` stays valid.
    mSources.splice(mSources.begin(), mSources, found);
    return found->pixels;
  }
  const Vec2 size = picture->PixelSize();
  Painting pixels = mWorkers.Run([picture]() -> std::shared_ptr<const Bitmap> {
    std::optional<Bitmap> decoded = static_cast<const EncodedPicture&>(*picture).Decode();
    return decoded ? std::make_shared<const Bitmap>(std::move(*decoded)) : nullptr;
  });
  mSources.push_front({picture, pixels, static_cast<std::size_t>(size.x * size.y) * 4});
  return pixels;
}

}  // namespace quill::graphics
