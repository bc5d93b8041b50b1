#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/graphics/painters.h"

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

struct Raster {
  Grid grid;
  std::shared_ptr<const Bitmap> bitmap;  ///< none for a picture that cannot be read
};

/// Keeps what the current frame rasterised, and a little of what earlier ones did.
class RasterCache {
 public:
  void BeginFrame() { ++mFrame; }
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
    std::shared_ptr<const Bitmap> pixels;
  };
  struct ContentHash {
    std::size_t operator()(const Content& content) const;
  };

  Family& FamilyOf(const Content& content);
  Raster Fetch(Family& family, const Content& content, const Grid& grid, Sector sector);
  Grid ChooseGrid(Family& family, const Content& content, const Grid& wanted, Vec2 scale,
                  std::int64_t maxArea);
  std::shared_ptr<const Bitmap> Paint(const Content& content, const Grid& grid);
  std::shared_ptr<const Bitmap> Decoded(const std::shared_ptr<const Picture>& picture);
  template <class Predicate>
  void DropIf(Predicate unwanted);

  std::unordered_map<Content, Family, ContentHash> mFamilies;
  std::list<Source> mSources;  ///< small pictures at full size, the newest first
  std::size_t mBytes = 0;
  std::uint64_t mFrame = 1;
};

}  // namespace quill::graphics
