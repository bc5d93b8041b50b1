/*
 * Turns paragraphs into shaped text, either whole through a cache or part by part. Shape brings
 * the paragraph's numbers into range, looks it up in two generations and on a miss lays out its
 * lines: plain numbers from ready-made letters, other text through ShapeLines, with an ellipsis
 * where the height cuts it off. LayOut bypasses the cache and returns a PartLayout, which adds
 * lines to one shared list at each call. Both hand their FontList on to the texts they make.
 * Widths and caret positions within a line are in ems, so they are compared with lengths divided
 * by the font size.
 */
#include <algorithm>
#include <map>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/graphics/hash.h"
#include "platform/graphics/line_shaper.h"

namespace quill {
namespace graphics {
namespace {

/// Text beyond this is not shown.
constexpr std::size_t kMaxTextBytes = 64 << 10;
/// The cache holds two generations of about this size.
constexpr std::size_t kGenerationBytes = 512 << 10;
// A flat charge for each entry, so that short texts fill a generation too: with no text at all,
// 1311 entries make 524,400 bytes, just over the 524,288 allowed.
constexpr std::size_t kEntryBytes = 400;
constexpr std::string_view kNumberLetters = "0123456789,.";
constexpr std::string_view kEllipsis = "…";

/// Valid UTF-8 of the same length, so that byte indices keep their meaning, and `most` bytes long at most.
std::string Repaired(std::string_view text, std::size_t most = kMaxTextBytes) {
  // The loop steps back over at most three continuation bytes, so that the cut does not split a
  // letter. With `most` at 4, "abcé" has its cut inside the two-byte é and is shortened to "abc".
  std::size_t length = std::min(text.size(), most);
  while (length < text.size() && length + 3 > most && (text[length] & 0xc0) == 0x80) --length;
  std::string repaired(text.substr(0, length));
  // This also replaces zero bytes, which matters below: the validation runs to the first zero byte
  // and would otherwise stop short of the end.
  for (char& byte : repaired) {
    if (g_ascii_iscntrl(byte) && byte != '\n' && byte != '\r') byte = ' ';
  }
  // Each round stops at the first bad byte, overwrites it with one '?' and goes on from there, so
  // the length stays the same.
  for (const char* at = repaired.c_str(); !g_utf8_validate(at, -1, &at);)
    repaired[at - repaired.c_str()] = '?';
  return repaired;
}

/// The byte after the first `count` code points.
std::size_t CodePointsEnd(std::string_view text, std::size_t count) {
  // Only bytes that begin a code point are counted. In "aéb" a count of 2 passes a and é and
  // returns 3, the index of b.
  for (std::size_t at = 0; at < text.size(); ++at) {
    if ((static_cast<unsigned char>(text[at]) & 0xc0) != 0x80 && count-- == 0) return at;
  }
  return text.size();
}

/// NaN gives `low`.
float Bounded(float value, float low, float high) { return value > low ? std::min(value, high) : low; }

Paragraph Bounded(Paragraph paragraph) {
  constexpr float kMaxLength = 1e7f;
  Font& font = paragraph.font;
  font.size = Bounded(font.size, 0.01f, 2000);
  font.weight = std::clamp(font.weight, 400, 800);
  // Comes after the size has been bounded, because its limits depend on it: size 20 allows -10 to
  // 80.
  font.letterSpacing = Bounded(font.letterSpacing, -font.size / 2, font.size * 4);
  font.lineSpacing = Bounded(font.lineSpacing, 0.1f, 10);
  paragraph.wrapWidth = Bounded(paragraph.wrapWidth, 0, kMaxLength);
  paragraph.maxHeight = Bounded(paragraph.maxHeight, 0, kMaxLength);
  for (ColorSpan& span : paragraph.spans) span.color = Clamped(span.color);
  return paragraph;
}

std::size_t MaxLines(const Paragraph& paragraph) {
  // Zero stands for no limit, in width as in height.
  if (paragraph.wrapWidth == 0 || paragraph.maxHeight == 0) return SIZE_MAX;
  constexpr float kSlack = 0.01f;
  // Counts the line heights that fit below the first line, which is kept even when it is too tall.
  // The slack saves a line that fits exactly from being lost to rounding. With a line height of 20
  // and 60 to fill, this is 2.01: three lines at spacing 1, two at 1.5.
  const float further = paragraph.maxHeight / (paragraph.font.size * kLineHeight) - 1 + kSlack;
  return 1 + static_cast<std::size_t>(std::max(further / paragraph.font.lineSpacing, 0.0f));
}

struct ParagraphHash {
  std::size_t operator()(const Paragraph& p) const {
    // Paragraphs that differ only in other fields, such as spans, share a hash and are told apart
    // by the map's comparison.
    return HashFloats(std::hash<std::string>{}(p.text), p.font.size, p.wrapWidth, p.maxHeight);
  }
};

/// Keeps the lines laid out so far; each part shares them with those before.
class PartLayout final : public TextLayout {
 public:
  PartLayout(std::shared_ptr<FontList> fonts, const Paragraph& paragraph)
      : mFonts(std::move(fonts)),
        mParagraph(Bounded(paragraph)),
        mText(Repaired(mParagraph.text, mParagraph.text.size())),
        mShaper(*mFonts, mText, mParagraph.font, mParagraph.wrapWidth) {
    // The lines hold what is drawn; the text and the spans are kept once, here.
    mParagraph.text.clear();
    mParagraph.maxHeight = 0;
  }

  std::shared_ptr<const ShapedText> Continue(std::size_t bytes) override {
    std::vector<GlyphLine> lines;
    mShaper.Continue(lines, bytes);
    for (GlyphLine& line : lines) {
      line.MeasureInk();
      mLines->push_back(std::move(line));
    }
    // The list goes on growing after this, so each text is given the number of lines there are
    // now.
    return std::make_shared<GlyphText>(mFonts, mLines, mLines->size(), mParagraph);
  }
  bool IsDone() const override { return mShaper.IsDone(); }

 private:
  std::shared_ptr<FontList> mFonts;
  Paragraph mParagraph;
  std::string mText;
  // Built from the fonts, the paragraph and the text, so it must be declared after them.
  LineShaper mShaper;
  std::shared_ptr<GlyphLines> mLines = std::make_shared<GlyphLines>();
};

class CachingShaper final : public TextShaper {
 public:
  std::unique_ptr<TextLayout> LayOut(const Paragraph& paragraph) override {
    return std::make_unique<PartLayout>(mFonts, paragraph);
  }

  std::shared_ptr<const ShapedText> Shape(const Paragraph& asked) override {
    // Keys are stored with their values bounded, so a paragraph already within the bounds is found
    // here without being copied.
    if (const auto found = mRecent.find(asked); found != mRecent.end()) return found->second;
    Paragraph paragraph = Bounded(asked);
    const auto older = mOlder.find(paragraph);
    // A hit in the older generation is entered into the recent one again. What is asked for in
    // every generation thus stays, and the rest goes when mOlder is replaced.
    auto text = older != mOlder.end() ? older->second
                                      : std::make_shared<GlyphText>(mFonts, Lines(paragraph), paragraph);
    // Must come before the next line, which moves the paragraph and its text away.
    mRecentBytes += kEntryBytes + paragraph.text.size() * (sizeof(Glyph) + sizeof(CaretStop));
    mRecent.emplace(std::move(paragraph), text);
    if (mRecentBytes > kGenerationBytes) {
      mOlder = std::exchange(mRecent, {});
      mRecentBytes = 0;
    }
    return text;
  }

 private:
  using Cache = std::unordered_map<Paragraph, std::shared_ptr<const ShapedText>, ParagraphHash>;

  std::vector<GlyphLine> Lines(const Paragraph& paragraph) {
    const Font& font = paragraph.font;
    if (!font.icons && font.letterSpacing == 0 && paragraph.text.size() <= kMaxTextBytes &&
        paragraph.text.find_first_not_of(kNumberLetters) == std::string::npos) {
      std::vector<GlyphLine> lines(1);
      lines.front() = NumberLine(paragraph.text, font);
      // A number too wide for the line goes on to the full layout, which can wrap it or cut it
      // short. At size 20 a wrap width of 100 leaves 5 ems.
      if (paragraph.wrapWidth == 0 || lines.front().width <= paragraph.wrapWidth / font.size) return lines;
    }
    const std::string text = Repaired(paragraph.text);
    // SIZE_MAX means no limit. Adding one to it would wrap around to zero lines, hence the
    // condition in the call below.
    const std::size_t most = MaxLines(paragraph);
    // One line more tells whether there are more.
    std::vector<GlyphLine> lines =
        ShapeLines(*mFonts, text, font, paragraph.wrapWidth, most + (most < SIZE_MAX));
    if (lines.size() > most) {
      lines.resize(most);
      // The last line kept is laid out again from its first byte, since part of a word that had
      // wrapped may now fit before the ellipsis.
      lines.back() = EllipsisLine(text, lines.back().stops.front().byte, paragraph);
    }
    return lines;
  }

  /// Counters change on every frame, and digits need no shaping: they are set side by side.
  GlyphLine NumberLine(std::string_view number, const Font& font) {
    // One set for each weight serves all sizes, as the measures are in ems. The letters are shaped
    // in the order of kNumberLetters, so that find gives the index.
    std::vector<GlyphLine>& letters = mNumberLetters[font.weight];
    while (letters.size() < kNumberLetters.size()) {
      letters.push_back(ShapeLines(*mFonts, {kNumberLetters[letters.size()]}, font, 0).front());
    }
    GlyphLine line;
    line.glyphs.reserve(number.size());
    line.stops.reserve(number.size() + 1);
    // Append continues from the last stop, so a line needs one before its first piece.
    line.stops.push_back({});
    for (const char letter : number) Append(line, letters[kNumberLetters.find(letter)]);
    return line;
  }

  /// As much of the text from `start` on as fits in one line before an ellipsis.
  GlyphLine EllipsisLine(const std::string& text, std::uint32_t start, const Paragraph& paragraph) {
    std::string rest = text.substr(start, text.find_first_of("\r\n", start) - start);
    // Shaping only as many code points as could fit at their narrowest keeps a long paragraph
    // cheap. The wrap width is not zero here, because without one MaxLines sets no limit.
    rest.resize(LetterStart(
        rest, CodePointsEnd(rest, static_cast<std::size_t>(paragraph.wrapWidth / paragraph.font.size /
                                                           kLeastEmsPerCodePoint) +
                                      1)));
    // The line goes on in the direction that marks before it set.
    OpenDirectionMarks before;
    before.Read(std::string_view(text).substr(0, start));
    const GlyphLine whole = ShapeLines(*mFonts, rest, paragraph.font, 0, SIZE_MAX, before).front();
    GlyphLine ellipsis = ShapeLines(*mFonts, std::string(kEllipsis), paragraph.font, 0).front();
    // Without stops the ellipsis adds no caret positions, as its bytes are not part of the text.
    ellipsis.stops.clear();

    const float room = paragraph.wrapWidth / paragraph.font.size - ellipsis.width;
    std::size_t length = 0;
    // The last stop that passes wins. With room for 9 ems, a stop at 8.6 after a space is refused
    // and the letter's end before it is taken, so the ellipsis follows the word directly. If none
    // passes, the ellipsis stands alone.
    for (const CaretStop& stop : whole.stops) {
      if (stop.x <= room && stop.byte > 0 && rest[stop.byte - 1] != ' ' &&
          CutBefore(rest, stop.byte) == stop.byte)
        length = stop.byte;
    }
    GlyphLine line{.stops = {{start, 0}}};
    // Shaped again rather than copied from `whole`, because letters can take another form when
    // what followed them is gone.
    Append(line, ShapeLines(*mFonts, rest.substr(0, length), paragraph.font, 0, SIZE_MAX, before).front());
    Append(line, ellipsis);
    return line;
  }

  static void Append(GlyphLine& line, const GlyphLine& piece) {
    // Pieces count bytes and positions from their own start. If "1" is 0.6 wide, a second digit as
    // wide has its glyph moved to byte 1 at 0.6 and its end stop to byte 2 at 1.2. A piece's stop
    // at byte 0 is dropped, as the line already ends with one there.
    const std::uint32_t start = line.stops.back().byte;
    for (Glyph glyph : piece.glyphs) {
      glyph.byte += start;
      glyph.position.x += line.width;
      line.glyphs.push_back(glyph);
    }
    for (const CaretStop& stop : piece.stops) {
      if (stop.byte > 0) line.stops.push_back({start + stop.byte, line.width + stop.x});
    }
    // Added last, since both loops need the width from before this piece.
    line.width += piece.width;
  }

  std::shared_ptr<FontList> mFonts = std::make_shared<FontList>();
  std::map<int, std::vector<GlyphLine>> mNumberLetters;  ///< by weight
  Cache mRecent;
  Cache mOlder;
  std::size_t mRecentBytes = 0;
};

}  // namespace
}  // namespace graphics

std::unique_ptr<TextShaper> MakeTextShaper() { return std::make_unique<graphics::CachingShaper>(); }

}  // namespace quill
