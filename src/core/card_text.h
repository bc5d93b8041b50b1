#pragma once

#include <string>
#include <vector>

namespace quill::Game6 {

/// The seven-card machine's cards as the records show them: "AH", "0S" and "KD" give "♥A-♠10-♦K". A string
/// without a suit letter is kept whole.
std::string GetPokerString(const std::vector<std::string>& cardStr);

}  // namespace quill::Game6
