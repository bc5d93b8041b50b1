#pragma once

#include <cstdint>
#include <future>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/graphics/painters.h"
#include "platform/graphics/workers.h"

namespace quill::graphics {

/// What an item shows, whatever its place and scale.
struct Content {
  decltype(DrawItem::paint) paint;
  Vec2 size;

  bool operator==(const Content&) const = default;
  /// The grid for `scale`, adjusted so that the rectangle is a whole number of pixels.
  Grid GridFor(Vec2 scale) const;
};

/// In turns clockwise from twelve o'clock.
struct Sector {
  float from = 0;
  float to = 1;

  bool operator==(const Sector&) const = default;
};

using Painting = std::shared_future<std::shared_ptr<const Bitmap>>;

struct Raster {
  Grid grid;
  std::shared_ptr<const Bitmap> bitmap;  ///< none for a picture that cannot be read
  /// While the bitmap is still being painted, what gives it. Its bitmap is the size of `grid.part`.
  Painting painting;

  /// Waits for the bitmap, and keeps it.
  const std::shared_ptr<const Bitmap>& Wait();
};

/// Keeps what the current frame rasterised, and a little of what earlier ones did. Rasters are painted on
/// worker threads: what `Get` gives may still be painting, and a later frame may take it.
class RasterCache {
 public:
  void BeginFrame() { ++mFrame; }
  /// Waits until the texts that this frame asked for are painted. A text that is still being laid out grows
  /// its lines in the frame's logic, so none may be painting then.
  void FinishTexts();
  /// Takes in what has been painted, and counts its bytes. Throws what a painting threw; it is tried again
  /// when next asked for.
  void Settle();
  /// Drops what was short-lived, and of what the current frame did not use, the least recently used beyond
  /// `spare` bytes: however long the play and whatever sizes the window took, the cache holds the current
  /// picture and little more. Gives the bytes dropped.
  std::size_t EndFrame(std::size_t spare);
  /// Drops all that the last frame did not use.
  void ReleaseUnused();
  /// Drops the rasters that the current frame has not used yet, but keeps the decoded pictures. Gives the
  /// bytes dropped.
  std::size_t DropRasters();

  Raster Get(const Content& content, const Grid& grid, Sector sector);
  /// Like `Get`, but while `scale`, from which `grid` was rounded, changes from frame to frame the result has
  /// some nearby grid, of `maxArea` pixels at most. The same scale in two frames running is always met.
  Raster GetNear(const Content& content, const Grid& grid, Vec2 scale, Sector sector, std::int64_t maxArea);

 private:
  struct Entry {
    Raster raster;
    Sector sector;
    std::uint64_t firstFrame = 0;
    std::uint64_t lastFrame = 0;
  };
  struct Request {
    Vec2 scale;
    std::uint64_t frame = 0;
  };
  /// All that is known of one content.
  struct Family {
    std::vector<Entry> entries;
    std::vector<Request> unmet;
    std::uint64_t lastFrame = 0;
    std::uint64_t frameBefore = 0;
  };
  struct Source {
    std::shared_ptr<const Picture> picture;
    Painting pixels;  ///< decoded, at full size
    std::size_t bytes = 0;
  };
  struct ContentHash {
    std::size_t operator()(const Content& content) const;
  };

  Family& FamilyOf(const Content& content);
  Raster Fetch(Family& family, const Content& content, const Grid& grid, Sector sector);
  Grid ChooseGrid(Family& family, const Content& content, const Grid& wanted, Vec2 scale,
                  std::int64_t maxArea);
  Raster Paint(const Content& content, const Grid& grid);
  Painting Decoded(const std::shared_ptr<const Picture>& picture);
  void DropSources();
  template <class Predicate>
  void DropIf(Predicate unwanted);

  std::unordered_map<Content, Family, ContentHash> mFamilies;
  std::list<Source> mSources;      ///< the newest first
  std::vector<Content> mPainting;  ///< of entries that may still be painting
  std::vector<Painting> mTexts;    ///< painting since `FinishTexts`
  Workers mWorkers;
  std::size_t mBytes = 0;
  std::uint64_t mFrame = 1;
};

}  // namespace quill::graphics
