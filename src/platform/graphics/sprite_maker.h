#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "platform/graphics/raster_cache.h"
#include "platform/graphics/sprite.h"

namespace quill::graphics {

/// Turns draw lists into sprites: picks each item's resolution, and snaps the upright ones to pixels.
class SpriteMaker {
 public:
  /// How long a frame waits for the rasters that the workers are painting, after making the others.
  static constexpr std::chrono::milliseconds kPatience{10};

  /// Leaves out what cannot be seen. Waits for all the rasters that the list needs.
  std::vector<Sprite> Make(const DrawList& list, const PixelBox& screen);
  /// Like `Make`, but when the rasters take longer than `kPatience`, gives nothing: the last picture stays
  /// while the workers go on, and a later frame shows the new one.
  std::optional<std::vector<Sprite>> MakeInTime(const DrawList& list, const PixelBox& screen);
  /// Whether the last result had stand-ins for items in mid-zoom, or none came in time. The same list again,
  /// a frame later, makes it sharp.
  bool IsRough() const { return mRough; }
  void ReleaseUnused() { mCache.ReleaseUnused(); }

 private:
  /// One sprite for most items; one for each visible tile of a large one.
  void MakeSprites(const DrawItem& item, const PixelBox& screen, std::vector<Sprite>& sprites);
  std::optional<std::vector<Sprite>> Make(const DrawList& list, const PixelBox& screen,
                                          std::optional<std::chrono::steady_clock::time_point> until);

  RasterCache mCache;
  /// Sprites whose bitmaps are still painting, by their place in the frame's list.
  std::vector<std::pair<std::size_t, Painting>> mWaiting;
  PixelBox mScreen;
  std::size_t mDropped = 0;  ///< bytes of rasters since the heap was last trimmed
  bool mRough = false;
};

}  // namespace quill::graphics
