#pragma once

#include <pango/pangocairo.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "platform/graphics/owned.h"

namespace quill::graphics {

/// All text is laid out at this em and then scaled, so that its metrics are the same at any size and
/// resolution, and one font object serves them all.
inline constexpr float kLayoutEm = 20;

struct Face {
  Owned<PangoFont, g_object_unref> font;
  cairo_scaled_font_t* glyphs = nullptr;  ///< owned by `font`
  bool colored = false;                   ///< its glyphs are pictures, not outlines
  /// By glyph, those drawn lately, as `GlyphText` takes them from the font. Texts are painted on several
  /// threads at once.
  mutable std::unordered_map<std::uint32_t, std::shared_ptr<const cairo_path_t>> outlines;
  mutable std::mutex outlinesLock;
};

/// The game's own few fonts, whatever else the system has.
class FontList {
 public:
  FontList();
  ~FontList();

  PangoContext* Context() const { return mContext.get(); }
  /// The result lives as long as the list.
  const Face& FaceOf(PangoFont* font);

 private:
  Owned<PangoFontMap, g_object_unref> mMap;
  Owned<PangoContext, g_object_unref> mContext;
  std::deque<Face> mFaces;
};

}  // namespace quill::graphics
