#include "platform/graphics/line_shaper.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace quill::graphics {
namespace {

constexpr float kUnitsPerEm = kLayoutEm * PANGO_SCALE;
constexpr float kMaxWrapEms = 10'000;
/// Lets a text fit a box made from its own width.
constexpr int kWrapSlack = 16;
/// What Pango wraps whole; a longer text goes to it in pieces.
constexpr std::size_t kWholeBytes = 512;
constexpr std::size_t kLinesAPiece = 3;
constexpr std::size_t kLeastPieceBytes = 64;

// The emoji font is left to the fallback: named here, it would take over the digits.
constexpr const char* kTextFamilies = "Inter,Noto Sans Thai,Noto Sans Symbols2";
constexpr const char* kIconFamilies = "FontAwesome,Inter";
/// Digits of one width, and every letter as typed: no arrow for "->".
constexpr const char* kFeatures = "tnum=1,calt=0,liga=0";

float ToEms(int units) { return static_cast<float>(units) / kUnitsPerEm; }
int ToUnits(float ems) { return static_cast<int>(ems * kUnitsPerEm); }

void SetFont(PangoLayout* layout, const Font& font) {
  const Owned<PangoFontDescription, pango_font_description_free> description(pango_font_description_new());
  pango_font_description_set_family_static(description.get(), font.icons ? kIconFamilies : kTextFamilies);
  pango_font_description_set_weight(description.get(), static_cast<PangoWeight>(font.weight));
  pango_font_description_set_absolute_size(description.get(), kUnitsPerEm);
  pango_layout_set_font_description(layout, description.get());

  const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
  pango_attr_list_insert(attributes.get(), pango_attr_font_features_new(kFeatures));
  pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(FALSE));
  if (font.letterSpacing != 0) {
    pango_attr_list_insert(attributes.get(),
                           pango_attr_letter_spacing_new(ToUnits(font.letterSpacing / font.size)));
  }
  pango_layout_set_attributes(layout, attributes.get());
}

/// For each byte, whether the caret may stand before it.
std::vector<bool> CaretPositions(PangoLayout* layout, const std::string& text) {
  int count = 0;
  const PangoLogAttr* letter = pango_layout_get_log_attrs_readonly(layout, &count);
  std::vector<bool> allowed(text.size() + 1);
  for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at)) {
    allowed[at - text.c_str()] = (letter++)->is_cursor_position;
  }
  return allowed;
}

/// The glyph's face and ink. The ink is empty for a space.
Glyph Describe(FontList& fonts, PangoFont* font, const PangoGlyphInfo& info) {
  if (info.glyph == PANGO_GLYPH_EMPTY) return {};
  if (!font || (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG)) {
    return {.ink = {{0.12f, -0.7f}, {ToEms(info.geometry.width) - 0.12f, -0.03f}}};
  }
  PangoRectangle ink;
  pango_font_get_glyph_extents(font, info.glyph, &ink, nullptr);
  return {.face = &fonts.FaceOf(font),
          .id = info.glyph,
          .ink = {{ToEms(ink.x), ToEms(ink.y)}, {ToEms(ink.x + ink.width), ToEms(ink.y + ink.height)}}};
}

GlyphLine ReadLine(FontList& fonts, const PangoLayoutLine& source, const std::vector<bool>& caretAllowed) {
  GlyphLine line;
  line.stops.push_back({static_cast<std::uint32_t>(source.start_index), 0});
  double pen = 0;
  for (const GSList* link = source.runs; link; link = link->next) {
    const auto& run = *static_cast<const PangoGlyphItem*>(link->data);
    for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
      const PangoGlyphInfo& info = run.glyphs->glyphs[i];
      const auto x = static_cast<float>(pen / kUnitsPerEm);
      Glyph glyph = Describe(fonts, run.item->analysis.font, info);
      glyph.byte = run.item->offset + run.glyphs->log_clusters[i];
      glyph.position = {x + ToEms(info.geometry.x_offset), ToEms(info.geometry.y_offset)};
      if (!glyph.ink.IsEmpty()) line.glyphs.push_back(glyph);
      if (caretAllowed[glyph.byte]) line.stops.push_back({glyph.byte, x});
      pen += info.geometry.width;
    }
  }
  line.width = static_cast<float>(std::max(pen, 0.0) / kUnitsPerEm);
  line.stops.push_back({static_cast<std::uint32_t>(source.start_index + source.length), line.width});
  std::ranges::stable_sort(line.stops, {}, &CaretStop::byte);
  const auto isSame = [](const CaretStop& a, const CaretStop& b) { return a.byte == b.byte; };
  line.stops.erase(std::unique(line.stops.begin(), line.stops.end(), isSame), line.stops.end());
  return line;
}

/// Lays out bytes [start, start + piece.size()) of a text, after `opening`, the direction marks left open
/// before them, and numbers the lines' bytes in the whole text.
std::vector<GlyphLine> LayOut(FontList& fonts, const std::string& opening, std::string_view piece,
                              std::size_t start, const Font& font, float wrapWidth) {
  const Owned<PangoLayout, g_object_unref> layout(pango_layout_new(fonts.Context()));
  SetFont(layout.get(), font);
  pango_layout_set_auto_dir(layout.get(), FALSE);
  if (wrapWidth > 0) {
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    pango_layout_set_width(layout.get(), ToUnits(std::min(wrapWidth / font.size, kMaxWrapEms)) + kWrapSlack);
  }
  const std::string text = opening + std::string(piece);
  pango_layout_set_text(layout.get(), text.c_str(), static_cast<int>(text.size()));

  // The marks draw nothing, and no caret stands within them.
  const auto inWhole = [&](std::uint32_t byte) {
    return static_cast<std::uint32_t>(std::max<std::size_t>(byte, opening.size()) - opening.size() + start);
  };
  const std::vector<bool> caretAllowed = CaretPositions(layout.get(), text);
  std::vector<GlyphLine> lines;
  for (const GSList* link = pango_layout_get_lines_readonly(layout.get()); link; link = link->next) {
    GlyphLine& line =
        lines.emplace_back(ReadLine(fonts, *static_cast<const PangoLayoutLine*>(link->data), caretAllowed));
    std::erase_if(line.glyphs, [&](const Glyph& glyph) { return glyph.byte < opening.size(); });
    for (Glyph& glyph : line.glyphs) glyph.byte = inWhole(glyph.byte);
    for (CaretStop& stop : line.stops) stop.byte = inWhole(stop.byte);
    const auto isSame = [](const CaretStop& a, const CaretStop& b) { return a.byte == b.byte; };
    line.stops.erase(std::unique(line.stops.begin(), line.stops.end(), isSame), line.stops.end());
  }
  return lines;
}

bool IsLeadByte(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) != 0x80; }

}  // namespace

LineShaper::LineShaper(FontList& fonts, const std::string& text, const Font& font, float wrapWidth,
                       OpenDirectionMarks before)
    : mFonts(fonts),
      mText(text),
      mFont(font),
      mWrapWidth(wrapWidth),
      mLength(kWholeBytes),
      mMarks(std::move(before)) {}

void LineShaper::Continue(std::vector<GlyphLine>& lines, std::size_t bytes, std::size_t maxLines) {
  if (mDone) return;
  if (mWrapWidth <= 0 || mText.size() <= kWholeBytes) {
    std::vector<GlyphLine> all = LayOut(mFonts, mMarks.Openings(), mText, 0, mFont, mWrapWidth);
    all.resize(std::min(all.size(), std::max<std::size_t>(maxLines - std::min(maxLines, lines.size()), 1)));
    std::ranges::move(all, std::back_inserter(lines));
    mDone = true;
    return;
  }
  // Pango wraps a run with no place to break in a time that grows with the square of its length, so a long
  // text goes to it a piece at a time: a line that another follows within its piece is final. The next piece
  // starts where the last line began, holds about three lines, and opens again the direction marks that are
  // still open there.
  const std::size_t until = mStart + std::min(bytes, mText.size());
  while (lines.size() < maxLines && mStart < until) {
    std::size_t end = std::min(mText.size(), mStart + mLength);
    while (end < mText.size() && (!IsLeadByte(mText[end]) || (mText[end] == '\n' && mText[end - 1] == '\r')))
      ++end;
    const std::string_view rest = std::string_view(mText).substr(mStart, end - mStart);
    std::vector<GlyphLine> piece = LayOut(mFonts, mMarks.Openings(), rest, mStart, mFont, mWrapWidth);
    if (end < mText.size() && piece.size() < 2) {
      mLength *= 2;
      continue;
    }
    if (end < mText.size()) {
      const std::size_t next = piece.back().stops.front().byte;
      piece.pop_back();
      mLength = std::max(kLeastPieceBytes, kLinesAPiece * (next - mStart) / piece.size());
      mMarks.Read(rest.substr(0, next - mStart));
      mStart = next;
    } else {
      mStart = end;
      mDone = true;
    }
    for (GlyphLine& line : piece) {
      if (lines.size() < maxLines) lines.push_back(std::move(line));
    }
    if (mDone) break;
  }
}

std::vector<GlyphLine> ShapeLines(FontList& fonts, const std::string& text, const Font& font, float wrapWidth,
                                  std::size_t maxLines, const OpenDirectionMarks& before) {
  std::vector<GlyphLine> lines;
  LineShaper(fonts, text, font, wrapWidth, before).Continue(lines, SIZE_MAX, maxLines);
  return lines;
}

}  // namespace quill::graphics

namespace quill {

namespace {

/// How far a cut looks back for the end of a Thai word.
constexpr std::size_t kThaiWordBytes = 3 * 40;

bool IsThai(gunichar letter) { return letter >= 0x0e01 && letter <= 0x0e5b; }
/// Written before the consonant that it follows in speech.
bool IsLeadingVowel(gunichar letter) { return letter >= 0x0e40 && letter <= 0x0e44; }
/// Written after the consonant, and no syllable of its own.
bool IsFollowingVowel(gunichar letter) {
  return letter == 0x0e30 || letter == 0x0e32 || letter == 0x0e33 || letter == 0x0e45;
}

gunichar LetterAt(std::string_view text, std::size_t at) {
  return at < text.size() ? g_utf8_get_char_validated(text.data() + at, static_cast<gssize>(text.size() - at))
                          : 0;
}

std::size_t LetterBefore(std::string_view text, std::size_t at) {
  while (at > 0 && !graphics::IsLeadByte(text[--at])) continue;
  return at;
}

}  // namespace

std::size_t CutBefore(std::string_view text, std::size_t at) {
  at = LetterStart(text, at);
  if (at == 0 || at >= text.size() || !IsThai(LetterAt(text, at)) ||
      !IsThai(LetterAt(text, LetterBefore(text, at)))) {
    return at;
  }
  // The Thai letters around the cut, as far as a word or two reaches.
  std::size_t from = at;
  while (from > 0 && at - from < kThaiWordBytes && IsThai(LetterAt(text, LetterBefore(text, from)))) {
    from = LetterBefore(text, from);
  }
  std::size_t to = at;
  while (to < text.size() && to - at < kThaiWordBytes && IsThai(LetterAt(text, to))) {
    to += g_utf8_skip[static_cast<unsigned char>(text[to])];
  }
  const std::string window(text.substr(from, to - from));
  const auto letters = static_cast<int>(g_utf8_strlen(window.c_str(), -1));
  std::vector<PangoLogAttr> attributes(letters + 1);
  pango_get_log_attrs(window.c_str(), static_cast<int>(window.size()), -1, pango_language_from_string("th"),
                      attributes.data(), letters + 1);
  // Where a word may end the line, else between letters where no vowel binds them.
  std::size_t wordEnd = 0;
  std::size_t letterEnd = 0;
  int letter = 0;
  for (std::size_t byte = 0; from + byte <= at && byte < window.size();
       byte += g_utf8_skip[static_cast<unsigned char>(window[byte])], ++letter) {
    if (byte == 0 || !attributes[letter].is_cursor_position) continue;
    if (attributes[letter].is_line_break) wordEnd = from + byte;
    if (!IsLeadingVowel(LetterAt(window, LetterBefore(window, byte))) &&
        !IsFollowingVowel(LetterAt(window, byte))) {
      letterEnd = from + byte;
    }
  }
  if (wordEnd > 0) return wordEnd;
  if (letterEnd > 0) return letterEnd;
  // A word that began out of reach; its start, if the run begins there.
  return from > 0 && IsThai(LetterAt(text, LetterBefore(text, from))) ? at : from;
}

std::size_t LetterStart(std::string_view text, std::size_t at) {
  using graphics::IsLeadByte;
  // A letter starts before a plain ASCII character, but after a carriage return and within a run of flags,
  // where it depends on how many came before: Pango reads from the last such character before `at`.
  at = std::min(at, text.size());
  while (at > 0 && at < text.size() && !IsLeadByte(text[at])) --at;
  if (at == 0 || at == text.size()) return at;
  std::size_t from = at;
  while (from > 0 && (static_cast<unsigned char>(text[from]) >= 0x80 || text[from] == '\n')) --from;
  std::size_t to = at + 1;
  while (to < text.size() && !IsLeadByte(text[to])) ++to;
  std::string window(text.substr(from, to - from));
  for (const char* bad = window.c_str(); !g_utf8_validate(bad, -1, &bad);) window[bad - window.c_str()] = '?';
  for (char& byte : window) {
    if (byte == '\0') byte = ' ';
  }
  const auto letters = static_cast<int>(g_utf8_strlen(window.c_str(), -1));
  std::vector<PangoLogAttr> attributes(letters + 1);
  pango_get_log_attrs(window.c_str(), static_cast<int>(window.size()), -1, pango_language_get_default(),
                      attributes.data(), letters + 1);
  std::size_t start = from;
  int letter = 0;
  for (const char* byte = window.c_str(); *byte && from + (byte - window.c_str()) <= at;
       byte = g_utf8_next_char(byte), ++letter) {
    if (attributes[letter].is_cursor_position) start = from + (byte - window.c_str());
  }
  return start;
}

}  // namespace quill
