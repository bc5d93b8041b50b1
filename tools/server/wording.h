#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "net/protocol/client_envelope.h"
#include "server/basics.h"

namespace quill::server {

using Language = ClientProto::enLanguageType;

/// Something that the server says in its own words.
struct Phrase {
  std::string_view english;
  std::string_view thai;
  std::string_view indonesian;

  [[nodiscard]] std::string In(Language language) const;
};

/// Refusals that the client words itself, by their ids in its general text table.
enum class Reason {
  None = 0,
  MissedTurns = 131,
  OutOfChips = 132,
  SignedInElsewhere = 149,
  TooPoorForStakes = 195,
  NoTableFree = 199,
  MailNotSent = 287,
  NoSuchTable = 317,
  NameOrPasswordMissing = 353,
  NameTaken = 361,
  BadBankAccount = 362,
  WrongPassword = 366,
  NoData = 373,
  MailDeleted = 375,
  AmountOutOfRange = 380,
  BalanceTooLow = 382,
};

[[nodiscard]] std::string ToText(Reason reason);
[[nodiscard]] std::string ToText(Game game);
[[nodiscard]] std::optional<Game> ParseGame(std::string_view id);
/// None unless the whole text is a decimal number.
[[nodiscard]] std::optional<int> ParseNumber(std::string_view text);
/// "1,234,500"
[[nodiscard]] std::string Grouped(Chips amount);
/// The first `count` characters of UTF-8 text.
[[nodiscard]] std::string_view FirstCharacters(std::string_view text, std::size_t count);
/// Whether the text has between one and `most` characters.
[[nodiscard]] bool HasLengthUpTo(std::string_view text, std::size_t most);

}  // namespace quill::server
