#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "platform/graphics/painters.h"
#include "platform/text_shaper.h"

namespace quill::graphics {

class FontList;
struct Face;

/// The height of every line, in ems.
inline constexpr float kLineHeight = 1.3f;

/// Lengths here are in ems, from the start of the line's baseline, y down.
struct Glyph {
  const Face* face = nullptr;  ///< none when no font has the letter
  std::uint32_t id = 0;
  std::uint32_t byte = 0;
  Vec2 position;
  Rect ink;  ///< from `position`
};

struct CaretStop {
  std::uint32_t byte = 0;
  float x = 0;
};

struct GlyphLine {
  std::vector<Glyph> glyphs;
  std::vector<CaretStop> stops;  ///< by byte; the last is the end of the line, so there is always one
  float width = 0;
  Rect ink;  ///< of all its glyphs; `GlyphText` works it out

  void MeasureInk();
};

/// Lines that a text laid out in parts keeps adding to; those already there stay where they are.
using GlyphLines = std::deque<GlyphLine>;

/// What every `ShapedText` is to the renderer: placed glyphs that can be painted at any resolution.
class GlyphText final : public ShapedText {
 public:
  /// There must be a line at least.
  GlyphText(std::shared_ptr<const FontList> fonts, std::vector<GlyphLine> lines, const Paragraph& paragraph);
  /// The first `count` of `lines`, whose ink is measured, while more may be added after them.
  GlyphText(std::shared_ptr<const FontList> fonts, std::shared_ptr<const GlyphLines> lines, std::size_t count,
            const Paragraph& paragraph);

  Vec2 Size() const override { return mSize; }
  int LineCount() const override { return static_cast<int>(mCount); }
  Rect Caret(std::size_t index) const override;
  std::size_t IndexAt(Vec2 point) const override;
  std::size_t Step(std::size_t index, int direction) const override;
  std::vector<Rect> Ranges(std::size_t begin, std::size_t end) const override;

  bool HasSpans() const { return !mSpans.empty(); }
  /// All the pixels that the letters touch; marks may reach beyond `Size`.
  PixelBox Extent(Vec2 scale) const;
  Bitmap Paint(Color color, const Grid& grid) const;

 private:
  const GlyphLine& Line(std::size_t line) const { return (*mLines)[line]; }
  const GlyphLine& LastLine() const { return Line(mCount - 1); }
  std::size_t LineOf(std::size_t index) const;
  /// Where the line's baseline starts, in design units.
  Vec2 Origin(std::size_t line) const;
  Rect Band(std::size_t line, std::size_t begin, std::size_t end) const;
  Color ColorAt(std::size_t byte, Color plain) const;

  std::shared_ptr<const FontList> mFonts;
  std::shared_ptr<const GlyphLines> mLines;
  std::size_t mCount;
  std::vector<ColorSpan> mSpans;
  float mEm;
  float mPitch;
  float mAlignment;
  Vec2 mSize;
  Rect mInk;
  /// How far the ink reaches above and below a baseline, in ems.
  float mInkAbove = 0;
  float mInkBelow = 0;
};

}  // namespace quill::graphics
