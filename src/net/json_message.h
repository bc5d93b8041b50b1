#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "net/protocol/client_envelope.h"
#include "net/protocol/json.h"

namespace quill {

/// "second:millisecond" of now, with which the log marks a message's arrival.
std::string LogTime();

/// A received message, as a handler gets it. The texts are valid while the handler runs.
struct JsonMessage {
  ClientProto::command iCmd{};
  /// The text received; empty for a game message whose `gameRecord` the dispatcher has taken from it.
  std::string_view strMsg;
  /// In a game message, the game's own record as its text, its escapes undone, when the dispatcher has it.
  std::optional<std::string_view> gameRecord{};

  /// The whole text as a record of the lobby protocol. What does not decode is logged and gives none.
  template <class T>
  [[nodiscard]] std::optional<T> Parse() const {
    return Decode<T>(strMsg);
  }
  /// The same for the game's own record inside a game message.
  template <class T>
  [[nodiscard]] std::optional<T> ParseGame() const {
    if (gameRecord) return Decode<T>(*gameRecord);
    const auto envelope = Parse<ClientProto::SC_CMD_GAME_MESSAGE>();
    return envelope ? Decode<T>(envelope->body.privatedata) : std::nullopt;
  }

 private:
  template <class T>
  std::optional<T> Decode(std::string_view text) const {
    std::string error;
    std::optional<T> record = FromJson<T>(text, &error);
    if (!record) LogUndecodable(error);
    return record;
  }
  void LogUndecodable(const std::string& error) const;
};

}  // namespace quill
