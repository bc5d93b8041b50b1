/*
 * Splits marked text into plain text and coloured spans in one pass from left to right, cutting
 * what has been read off the front of the view. A stack holds the colours of the open tags, and
 * the innermost one applies.
 */
#include "engine/markup.h"

#include <charconv>

namespace quill {

std::optional<Color> ParseHexColor(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return {};
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // All the digits must be read: "#12g456" stops at the g and gives no colour.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return {};
  // With "#ff000080" the upper 24 bits are the red and the last byte gives an alpha of 128/255.
  return text.size() == 7 ? Color::FromRgb(bits) : Color::FromRgb(bits >> 8).WithAlpha((bits & 255) / 255.0f);
}

void ReadMarkup(std::string_view marked, Paragraph& paragraph) {
  constexpr std::string_view kOpen = "<color=";
  constexpr std::size_t kLongestTag = kOpen.size() + 10;
  std::vector<Color> open;
  std::size_t runStart = 0;
  // Must run before the stack changes, so that the text so far gets the colour it was read under.
  // Red "a", nested green "b" and red "c" give the spans 0-1, 1-2 and 2-3.
  const auto endRun = [&] {
    const std::size_t end = paragraph.text.size();
    if (!open.empty() && end > runStart) paragraph.spans.push_back({runStart, end, open.back()});
    runStart = end;
  };
  const auto take = [&](std::string_view token) {
    if (!marked.starts_with(token)) return false;
    marked.remove_prefix(token.size());
    return true;
  };
  const auto takeOpeningTag = [&]() -> std::optional<Color> {
    if (!marked.starts_with(kOpen)) return {};
    // No tag is longer than "<color=#rrggbbaa>": looking further would make a text full of openings slow.
    const std::size_t end = marked.substr(0, kLongestTag).find('>');
    if (end == marked.npos) return {};
    const std::optional<Color> color = ParseHexColor(marked.substr(kOpen.size(), end - kOpen.size()));
    if (color) marked.remove_prefix(end + 1);
    return color;
  };

  while (!marked.empty()) {
    if (const std::optional<Color> color = takeOpeningTag()) {
      endRun();
      open.push_back(*color);
    } else if (!open.empty() && take("</color>")) {
      endRun();
      open.pop_back();
    } else if (take("&lt;")) {
      paragraph.text += '<';
    } else if (take("&amp;")) {
      paragraph.text += '&';
    } else {
      // A broken tag ends up here and is copied one byte at a time.
      paragraph.text += marked.front();
      marked.remove_prefix(1);
    }
  }
  // A tag that was never closed colours the text up to the end.
  endRun();
}

}  // namespace quill
