/*
 * Lower-cases UTF-8 text one code point at a time, copying bytes that form no valid letter
 * unchanged.
 */
#include "platform/letter_case.h"

#include <glib.h>

#include <array>

namespace quill {

std::string ToLowerUnicode(std::string_view text) {
  std::string lower;
  while (!text.empty()) {
    const gunichar letter = g_utf8_get_char_validated(text.data(), std::ssize(text));
    // GLib reports broken or cut-off sequences as values that fail this check; skipping one byte
    // lets reading resume.
    if (g_unichar_validate(letter) == FALSE) {
      lower += text.front();
      text.remove_prefix(1);
      continue;
    }
    std::array<char, 6> bytes{};
    lower.append(bytes.data(), g_unichar_to_utf8(g_unichar_tolower(letter), bytes.data()));
    text.remove_prefix(g_unichar_to_utf8(letter, nullptr));
  }
  return lower;
}

}  // namespace quill
