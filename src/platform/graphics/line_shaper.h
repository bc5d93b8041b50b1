#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics/font_list.h"
#include "platform/graphics/glyph_text.h"

namespace quill::graphics {

/// Has Pango break and shape `text`, which must be valid UTF-8, into one line or more, `maxLines` at most.
/// `wrapWidth` is in design units, 0 for none. The time it takes grows with the length of the lines made.
std::vector<GlyphLine> ShapeLines(FontList& fonts, const std::string& text, const Font& font, float wrapWidth,
                                  std::size_t maxLines = SIZE_MAX);

}  // namespace quill::graphics
