#include "platform/graphics/glyph_text.h"

#include <algorithm>
#include <limits>
#include <span>
#include <utility>

#include "platform/graphics/font_list.h"

namespace quill::graphics {
namespace {

constexpr float kCapitalHeight = 0.727f;
/// Puts capitals, digits and icons in the middle of the line.
constexpr float kBaseline = (kLineHeight + kCapitalHeight) / 2;
constexpr float kMissingLetterStroke = 0.06f;

float ShareOfSlack(TextAlign align) {
  return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1;
}

/// The last stop at or before `index`.
const CaretStop& StopAt(const GlyphLine& line, std::size_t index) {
  return *std::prev(
      std::ranges::upper_bound(line.stops.begin() + 1, line.stops.end(), index, {}, &CaretStop::byte));
}

/// Outlines kept for each face, which is more than any text of ours uses.
constexpr std::size_t kMostOutlines = 4096;

/// The outline of a glyph, taken where the font's own scale holds. Under any other scale Cairo would make a
/// font of that scale, with outlines of its own, and keep hundreds of them: a window that changes its size
/// would gather them.
std::shared_ptr<const cairo_path_t> TakeOutline(cairo_t* cairo, const Glyph& glyph) {
  const Face& face = *glyph.face;
  {
    const std::scoped_lock lock(face.outlinesLock);
    if (const auto kept = face.outlines.find(glyph.id); kept != face.outlines.end()) return kept->second;
  }
  cairo_matrix_t fontSpace;
  cairo_scaled_font_get_ctm(face.glyphs, &fontSpace);
  cairo_save(cairo);
  cairo_new_path(cairo);
  cairo_set_scaled_font(cairo, face.glyphs);
  cairo_set_matrix(cairo, &fontSpace);
  const cairo_glyph_t origin{glyph.id, 0, 0};
  cairo_glyph_path(cairo, &origin, 1);
  std::shared_ptr<const cairo_path_t> outline(cairo_copy_path(cairo), [](const cairo_path_t* path) {
    cairo_path_destroy(const_cast<cairo_path_t*>(path));  // NOLINT(cppcoreguidelines-pro-type-const-cast)
  });
  cairo_new_path(cairo);
  cairo_restore(cairo);
  const std::scoped_lock lock(face.outlinesLock);
  if (face.outlines.size() >= kMostOutlines) face.outlines.clear();
  return face.outlines.emplace(glyph.id, std::move(outline)).first->second;
}

/// Draws glyphs in layout units. Outlines of one colour are filled together, as paths: Cairo's glyph cache
/// would move each to a whole pixel, which spaces small text unevenly.
class GlyphPen {
 public:
  explicit GlyphPen(cairo_t* cairo) : mCairo(cairo) {}
  ~GlyphPen() { Fill(); }
  GlyphPen(const GlyphPen&) = delete;
  GlyphPen& operator=(const GlyphPen&) = delete;

  void Draw(const Glyph& glyph, Vec2 at, Color color) {
    if (color != mColor) {
      Fill();
      mColor = color;
      cairo_set_source_rgba(mCairo, color.r, color.g, color.b, color.a);
    }
    if (!glyph.face) {
      Fill();
      const Vec2 corner = at + glyph.ink.min * kLayoutEm;
      const Vec2 size = glyph.ink.Size() * kLayoutEm;
      cairo_rectangle(mCairo, corner.x, corner.y, size.x, size.y);
      cairo_set_line_width(mCairo, kMissingLetterStroke * kLayoutEm);
      cairo_stroke(mCairo);
    } else if (glyph.face->colored) {
      Fill();
      const cairo_glyph_t placed{glyph.id, at.x, at.y};
      cairo_set_scaled_font(mCairo, glyph.face->glyphs);
      cairo_show_glyphs(mCairo, &placed, 1);
    } else {
      // Fonts may wind their outlines either way, and where two overlap, the fill would leave a hole.
      if (glyph.face != std::exchange(mFace, glyph.face)) Fill();
      const std::shared_ptr<const cairo_path_t> outline = TakeOutline(Scratch(), glyph);
      cairo_save(mCairo);
      cairo_translate(mCairo, at.x, at.y);
      cairo_append_path(mCairo, outline.get());
      cairo_restore(mCairo);
      mPending = true;
    }
  }

 private:
  void Fill() {
    if (std::exchange(mPending, false)) cairo_fill(mCairo);
  }
  /// Where outlines are taken, so that the path being gathered stays as it is.
  cairo_t* Scratch() {
    if (!mScratch) {
      const Owned<cairo_surface_t, cairo_surface_destroy> surface(
          cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
      mScratch.reset(cairo_create(surface.get()));
    }
    return mScratch.get();
  }

  cairo_t* mCairo;
  Owned<cairo_t, cairo_destroy> mScratch;
  const Face* mFace = nullptr;
  Color mColor{-1, -1, -1, -1};
  bool mPending = false;
};

}  // namespace

void GlyphLine::MeasureInk() {
  constexpr float kFar = std::numeric_limits<float>::max();
  ink = {{kFar, kFar}, {-kFar, -kFar}};
  for (const Glyph& glyph : glyphs) {
    const Vec2 min = glyph.position + glyph.ink.min;
    const Vec2 max = glyph.position + glyph.ink.max;
    ink = {{std::min(ink.min.x, min.x), std::min(ink.min.y, min.y)},
           {std::max(ink.max.x, max.x), std::max(ink.max.y, max.y)}};
  }
}

GlyphText::GlyphText(std::shared_ptr<const FontList> fonts, std::vector<GlyphLine> lines,
                     const Paragraph& paragraph)
    : GlyphText(
          std::move(fonts),
          [&] {
            auto measured = std::make_shared<GlyphLines>(std::make_move_iterator(lines.begin()),
                                                         std::make_move_iterator(lines.end()));
            for (GlyphLine& line : *measured) line.MeasureInk();
            return measured;
          }(),
          lines.size(), paragraph) {}

GlyphText::GlyphText(std::shared_ptr<const FontList> fonts, std::shared_ptr<const GlyphLines> lines,
                     std::size_t count, const Paragraph& paragraph)
    : mFonts(std::move(fonts)),
      mLines(std::move(lines)),
      mCount(count),
      mSpans(paragraph.spans),
      mEm(paragraph.font.size),
      mPitch(mEm * kLineHeight * paragraph.font.lineSpacing),
      mAlignment(ShareOfSlack(paragraph.align)) {
  float width = 0;
  for (std::size_t line = 0; line < mCount; ++line) width = std::max(width, Line(line).width);
  mSize = {width * mEm, mEm * kLineHeight + mPitch * static_cast<float>(mCount - 1)};
  constexpr float kFar = std::numeric_limits<float>::max();
  mInk = {{kFar, kFar}, {-kFar, -kFar}};
  for (std::size_t line = 0; line < mCount; ++line) {
    const Rect& ink = Line(line).ink;
    if (ink.IsEmpty()) continue;
    const Vec2 origin = Origin(line);
    mInk = {
        {std::min(mInk.min.x, origin.x + ink.min.x * mEm), std::min(mInk.min.y, origin.y + ink.min.y * mEm)},
        {std::max(mInk.max.x, origin.x + ink.max.x * mEm), std::max(mInk.max.y, origin.y + ink.max.y * mEm)}};
    mInkAbove = std::max(mInkAbove, -ink.min.y);
    mInkBelow = std::max(mInkBelow, ink.max.y);
  }
}

Rect GlyphText::Caret(std::size_t index) const { return Band(LineOf(index), index, index); }

std::size_t GlyphText::IndexAt(Vec2 point) const {
  const auto line =
      static_cast<std::size_t>(std::clamp(ToPixel(std::floor(point.y / mPitch)), 0, LineCount() - 1));
  std::span<const CaretStop> stops = Line(line).stops;
  // The end of a wrapped line is the start of the next, and the caret would show there.
  if (stops.size() > 1 && LineOf(stops.back().byte) != line) stops = stops.first(stops.size() - 1);
  const float x = std::clamp((point.x - Origin(line).x) / mEm, 0.0f, Line(line).width);
  return std::ranges::min(stops, {}, [x](const CaretStop& stop) { return std::abs(stop.x - x); }).byte;
}

std::size_t GlyphText::Step(std::size_t index, int direction) const {
  const std::size_t end = LastLine().stops.back().byte;
  index = std::min(index, end);
  if (direction < 0) return index == 0 ? 0 : StopAt(Line(LineOf(index - 1)), index - 1).byte;
  if (index == end) return end;
  const std::size_t line = LineOf(index);
  const std::vector<CaretStop>& stops = Line(line).stops;
  const auto next = std::ranges::upper_bound(stops, index, {}, &CaretStop::byte);
  return next != stops.end() ? next->byte : Line(line + 1).stops.front().byte;
}

std::vector<Rect> GlyphText::Ranges(std::size_t begin, std::size_t end) const {
  std::vector<Rect> ranges;
  if (begin >= end) return ranges;
  for (std::size_t line = LineOf(begin), last = LineOf(end - 1); line <= last; ++line) {
    ranges.push_back(Band(line, begin, end));
  }
  return ranges;
}

PixelBox GlyphText::Extent(Vec2 scale) const {
  if (mInk.IsEmpty()) return {};
  // Baselines move to whole pixels, and an emoji's bitmap is a little larger than its font says.
  const int margin = 1 + ToPixel(mEm * std::max(scale.x, scale.y) * 0.04f);
  return PixelBox::Around({mInk.min * scale, mInk.max * scale}).Grown(margin);
}

Bitmap GlyphText::Paint(Color color, const Grid& grid) const {
  Bitmap bitmap(grid.part.Width(), grid.part.Height());
  const CairoContext context = bitmap.BeginDrawing();
  const Vec2 em = grid.scale * mEm;
  const Vec2 toLayout{kLayoutEm / em.x, kLayoutEm / em.y};
  cairo_scale(context.get(), em.x / kLayoutEm, em.y / kLayoutEm);

  const Rect area = bitmap.Box().Grown(1).ToRect();
  // Only the lines whose ink may reach the bitmap: a text that scrolls is painted a few tiles at a time.
  const Rect part = grid.part.ToRect();
  const auto lineAt = [&](float y) {
    const float line = std::floor((y / grid.scale.y - kBaseline * mEm) / mPitch);
    return static_cast<std::size_t>(std::clamp(line, 0.0f, static_cast<float>(mCount - 1)));
  };
  const std::size_t first = lineAt(part.min.y - (mInkBelow * mEm + mPitch) * grid.scale.y);
  const std::size_t last = lineAt(part.max.y + (mInkAbove * mEm + mPitch) * grid.scale.y);
  {
    GlyphPen pen(context.get());
    for (std::size_t line = first; line <= last; ++line) {
      const Vec2 start = Origin(line) * grid.scale;
      const Vec2 origin = Vec2{start.x, std::round(start.y)} - grid.part.ToRect().min;
      for (const Glyph& glyph : Line(line).glyphs) {
        const Vec2 at = origin + glyph.position * em;
        if (area.Intersect({at + glyph.ink.min * em, at + glyph.ink.max * em}).IsEmpty()) continue;
        pen.Draw(glyph, at * toLayout, ColorAt(glyph.byte, color));
      }
    }
  }
  return bitmap;
}

std::size_t GlyphText::LineOf(std::size_t index) const {
  const auto start = [](const GlyphLine& line) { return line.stops.front().byte; };
  const auto lines = mLines->begin();
  return std::upper_bound(lines + 1, lines + static_cast<std::ptrdiff_t>(mCount), index,
                          [&](std::size_t at, const GlyphLine& line) { return at < start(line); }) -
         lines - 1;
}

Vec2 GlyphText::Origin(std::size_t line) const {
  return {(mSize.x - Line(line).width * mEm) * mAlignment,
          mPitch * static_cast<float>(line) + kBaseline * mEm};
}

Rect GlyphText::Band(std::size_t line, std::size_t begin, std::size_t end) const {
  const float left = Origin(line).x;
  const float top = mPitch * static_cast<float>(line);
  const auto [from, to] = std::minmax(StopAt(Line(line), begin).x, StopAt(Line(line), end).x);
  return {{left + from * mEm, top}, {left + to * mEm, top + kLineHeight * mEm}};
}

Color GlyphText::ColorAt(std::size_t byte, Color plain) const {
  for (auto span = mSpans.rbegin(); span != mSpans.rend(); ++span) {
    if (byte >= span->begin && byte < span->end) return Clamped(span->color);
  }
  return plain;
}

}  // namespace quill::graphics
