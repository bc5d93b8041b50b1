/*
 * Turns the card string of a recorded hand into a line the player can read. DescribeCards picks
 * one of three formats by the start of refStr, and the helpers only edit strings and share no
 * state.
 */
#include "services/records/recorded_cards.h"

#include "core/card_text.h"
#include "core/strings.h"

namespace quill {
namespace {

std::string WriteInfoForQQ(std::string text) {
  // The order matters: commas must go before semicolons turn into commas, and semicolons before a
  // closing bracket turns into "; ". "0:[AS-KD],1:[QH-2C]" leaves the loop as "0:[ASKD] \t1:[QH2C;
  // ", whose last two characters then give way to "]".
  constexpr std::pair<std::string_view, std::string_view> kReplacements[] = {
      {",", "]\t"}, {"-", ""}, {";", ","}, {"[", ""}, {"]", "; "}, {":", ":["}, {"; ;", "]"}};
  for (const auto& [from, to] : kReplacements) text = Replace(text, from, to);
  const std::size_t length = Utf8Length(text);
  return length <= 2 ? "" : Utf8Truncate(text, length - 2) + "]";
}

std::string WriteInfoForSevenPoker(std::string_view text) {
  if (text.size() < 2) return {};
  // Drops a one-character prefix such as "2:". Both kinds of bracket then become "[", so that a
  // single Split finds the groups.
  if (text[1] == ':') text.remove_prefix(2);
  return Game6::GetPokerString(Split(Replace(Replace(text, "-", ""), "]", "["), '['));
}

/// "AS-0H" reads "♠A,♥10".
std::string ListHoldemCards(std::string_view cards) {
  std::vector<std::string> named;
  for (const std::string& card : Split(cards, '-')) {
    // The suit is the last letter of a card. An empty card or an unknown letter is left out of the
    // list.
    const std::size_t suit = card.empty() ? card.npos : kSuitLetters.find(card.back());
    if (suit != card.npos)
      named.push_back(fmt::format("{}{}", CARD_TYPE_SHOW[suit], Replace(Utf8Truncate(card, 1), "0", "10")));
  }
  return fmt::format("{}", fmt::join(named, ","));
}

std::string WriteInfoForHoldem(std::string_view text, std::string_view chair) {
  std::string community;
  std::string own;
  for (const std::string& part : Split(Replace(Replace(text, "[", ""), "]", ""), ',')) {
    const std::vector<std::string> pieces = Split(part, ':');
    if (pieces.size() < 2) continue;
    // Part "0" holds the community cards. Of the others only the part of the given chair is used.
    if (pieces[0] == "0") {
      community = fmt::format("Community Cards: [{}]   ", ListHoldemCards(pieces[1]));
    } else if (pieces[0] == chair) {
      own = fmt::format("Hold Cards: [{}] ", ListHoldemCards(pieces[1]));
    }
  }
  return community + own;
}

}  // namespace

std::string DescribeCards(const ClientProto::transWinLoseInfo& result) {
  if (result.refStr.starts_with("QQ")) return WriteInfoForQQ(result.card);
  if (result.refStr.starts_with("MM")) return WriteInfoForSevenPoker(result.card);
  return WriteInfoForHoldem(result.card, result.chair);
}

}  // namespace quill
