#pragma once

#include <string_view>
#include <vector>

namespace quill {

/// "AS 0H" as card codes: 0 is the ten, and "X1" and "X2" are the jokers.
inline std::vector<int> CardCodes(std::string_view text) {
  std::vector<int> codes;
  for (std::size_t at = 0; at < text.size(); at += 3) {
    const auto place = [&](std::string_view letters, int offset) {
      return static_cast<int>(letters.find(text[at + offset]));
    };
    codes.push_back(text[at] == 'X' ? 64 + place("012", 1)
                                    : 16 * place("DHCS", 1) + place("-A234567890JQK", 0));
  }
  return codes;
}

}  // namespace quill
