/*
 * Follows direction marks through UTF-8 text with a stack: Read pushes each opening mark and pops
 * what a closing mark ends. Openings writes the stack out from the bottom, Closings from the top
 * with the matching closing marks.
 */
#include "platform/direction_marks.h"

#include <algorithm>

namespace quill {
namespace {

constexpr char32_t kPopEmbedding = 0x202c;
constexpr char32_t kPopIsolate = 0x2069;

bool IsEmbedding(char32_t mark) {
  return mark == 0x202a || mark == 0x202b || mark == 0x202d || mark == 0x202e;
}
bool IsIsolate(char32_t mark) { return mark >= 0x2066 && mark <= 0x2068; }

/// Every mark here takes three bytes: E2 80 xx or E2 81 xx.
void Append(std::string& text, char32_t mark) {
  text += '\xe2';
  text += static_cast<char>(0x80 | ((mark >> 6) & 0x3f));
  text += static_cast<char>(0x80 | (mark & 0x3f));
}

}  // namespace

void OpenDirectionMarks::Read(std::string_view text) {
  for (std::size_t at = text.find('\xe2'); at != text.npos && at + 2 < text.size();
       at = text.find('\xe2', at + 1)) {
    const auto second = static_cast<unsigned char>(text[at + 1]);
    const auto third = static_cast<unsigned char>(text[at + 2]);
    // Lets through only second bytes 80 and 81, that is U+2000 to U+207F. E2 81 A9 then gives
    // 0x2000 | 0x40 | 0x29 = 0x2069.
    if ((second & 0xfe) != 0x80 || (third & 0xc0) != 0x80) continue;
    const char32_t mark = 0x2000 | (second & 0x3f) << 6 | (third & 0x3f);
    if (IsEmbedding(mark) || IsIsolate(mark)) {
      mOpen.push_back(mark);
    } else if (mark == kPopEmbedding) {
      // An embedding's end does not reach past an isolate: with an isolate on top, or nothing
      // open, it is ignored.
      if (!mOpen.empty() && IsEmbedding(mOpen.back())) mOpen.pop_back();
    } else if (mark == kPopIsolate && std::ranges::any_of(mOpen, IsIsolate)) {
      // An isolate's end also ends what was opened inside it.
      while (!IsIsolate(mOpen.back())) mOpen.pop_back();
      mOpen.pop_back();
    }
  }
}

std::string OpenDirectionMarks::Openings() const {
  std::string openings;
  for (const char32_t mark : mOpen) Append(openings, mark);
  return openings;
}

std::string OpenDirectionMarks::Closings() const {
  std::string closings;
  for (auto mark = mOpen.rbegin(); mark != mOpen.rend(); ++mark)
    Append(closings, IsIsolate(*mark) ? kPopIsolate : kPopEmbedding);
  return closings;
}

}  // namespace quill
