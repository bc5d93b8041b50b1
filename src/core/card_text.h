#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace quill {

// By suit number: as the records write them, and as the player reads them.
inline constexpr std::string_view kSuitLetters = "DHCS";
inline constexpr std::array<std::string_view, 4> CARD_TYPE_SHOW{"♦", "♥", "♣", "♠"};

}  // namespace quill

namespace quill::Game6 {

/// The seven-card machine's cards as the records show them: "AH", "0S" and "KD" give "♥A-♠10-♦K". A string
/// without a suit letter is kept whole.
std::string GetPokerString(const std::vector<std::string>& cardStr);

}  // namespace quill::Game6
