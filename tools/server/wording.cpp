/*
 * Turns the server's values into text for the client and reads such text back, refusing what does
 * not match exactly.
 */
#include "server/wording.h"

#include <fmt/format.h>
#include <charconv>

namespace quill::server {

std::string Phrase::In(Language language) const {
  switch (language) {
    case ClientProto::enLanguage_TH: return std::string(thai);
    case ClientProto::enLanguage_IN: return std::string(indonesian);
    default: return std::string(english);
  }
}

std::string ToText(Reason reason) {
  return reason == Reason::None ? "" : std::to_string(static_cast<int>(reason));
}

std::string ToText(Game game) { return std::to_string(static_cast<int>(game)); }

std::optional<Game> ParseGame(std::string_view id) {
  // A game that is missing from this list is never recognised, even though ToText can write its
  // id.
  for (Game game : {Game::Holdem, Game::Domino, Game::Machine}) {
    if (id == ToText(game)) return game;
  }
  return std::nullopt;
}

std::optional<int> ParseNumber(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Parsing stops at the first character that does not fit, so "12a" is caught by the end pointer;
  // empty and overflowing text is caught by the error.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return number;
}

std::string Grouped(Chips amount) {
  // 1234500 becomes Grouped(1234) and "500", then "1,234,500". The padding keeps 1005 from turning
  // into "1,5".
  return amount < 1000 ? std::to_string(amount)
                       : fmt::format("{},{:03}", Grouped(amount / 1000), amount % 1000);
}

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    const bool startsCharacter = (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
    // The cut falls before the character after the last wanted one, so a character of several
    // bytes is never split.
    if (startsCharacter && count-- == 0) return text.substr(0, at);
  }
  return text;
}

bool HasLengthUpTo(std::string_view text, std::size_t most) {
  return !text.empty() && FirstCharacters(text, most).size() == text.size();
}

}  // namespace quill::server
