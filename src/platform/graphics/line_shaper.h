#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/direction_marks.h"
#include "platform/graphics/font_list.h"
#include "platform/graphics/glyph_text.h"

namespace quill::graphics {

/// Has Pango break and shape a text, which must be valid UTF-8, into lines, from its start on, a part at a
/// time. `wrapWidth` is in design units, 0 for none. The time that a part takes grows with its length alone.
class LineShaper {
 public:
  /// Keeps `fonts` and `text`, which must outlive it. `before` are the direction marks left open before it.
  LineShaper(FontList& fonts, const std::string& text, const Font& font, float wrapWidth,
             OpenDirectionMarks before = {});

  /// Adds the lines of about `bytes` more of the text to `lines`, and stops there or at `maxLines` of them.
  void Continue(std::vector<GlyphLine>& lines, std::size_t bytes, std::size_t maxLines = SIZE_MAX);
  [[nodiscard]] bool IsDone() const { return mDone; }

 private:
  FontList& mFonts;
  const std::string& mText;
  Font mFont;
  float mWrapWidth;
  std::size_t mStart = 0;     ///< of the first line not yet laid out
  std::size_t mLength;        ///< of the next piece
  OpenDirectionMarks mMarks;  ///< those open at `mStart`
  bool mDone = false;
};

/// All the lines of `text`, `maxLines` at most.
std::vector<GlyphLine> ShapeLines(FontList& fonts, const std::string& text, const Font& font, float wrapWidth,
                                  std::size_t maxLines = SIZE_MAX, const OpenDirectionMarks& before = {});

}  // namespace quill::graphics
