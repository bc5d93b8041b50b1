#pragma once

#include <optional>
#include <vector>

#include "platform/graphics/raster_cache.h"
#include "platform/graphics/sprite.h"

namespace quill::graphics {

/// Turns draw lists into sprites: picks each item's resolution, and snaps the upright ones to pixels.
class SpriteMaker {
 public:
  /// Leaves out what cannot be seen.
  std::vector<Sprite> Make(const DrawList& list, const PixelBox& screen);
  /// Whether the last result had stand-ins for items in mid-zoom. The same list again makes them sharp.
  bool IsRough() const { return mRough; }
  void ReleaseUnused() { mCache.ReleaseUnused(); }

 private:
  /// One sprite for most items; one for each visible tile of a large one.
  void MakeSprites(const DrawItem& item, const PixelBox& screen, std::vector<Sprite>& sprites);

  RasterCache mCache;
  PixelBox mScreen;
  std::size_t mDropped = 0;  ///< bytes of rasters since the heap was last trimmed
  bool mRough = false;
};

}  // namespace quill::graphics
