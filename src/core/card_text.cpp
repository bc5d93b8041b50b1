#include "core/card_text.h"

#include "core/strings.h"

namespace quill::Game6 {

std::string GetPokerString(const std::vector<std::string>& cardStr) {
  std::string text;
  for (const std::string& card : cardStr) {
    if (card.empty()) continue;
    const std::size_t suit = kSuitLetters.find(card.back());
    text += suit == std::string_view::npos ? card : std::string(CARD_TYPE_SHOW[suit]) + Utf8Truncate(card, 1);
    text += '-';
  }
  text.erase(text.find_last_not_of('-') + 1);
  return Replace(text, "0", "10");
}

}  // namespace quill::Game6
