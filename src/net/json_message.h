#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "net/message_reader.h"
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
  /// The record that its handler takes, read before the frame, until a parse takes it.
  mutable Prepared* prepared = nullptr;
  /// `strMsg` is known to be well-formed.
  bool isChecked = false;

  /// The whole text as a record of the lobby protocol. What does not decode is logged and gives none.
  template <class T>
  [[nodiscard]] std::optional<T> Parse() const {
    if (IsPrepared<T>()) return TakePrepared<T>();
    return Decode<T>(strMsg, isChecked);
  }
  /// The same for the game's own record inside a game message.
  template <class T>
  [[nodiscard]] std::optional<T> ParseGame() const {
    if (gameRecord) return IsPrepared<T>() ? TakePrepared<T>() : Decode<T>(*gameRecord, false);
    const auto envelope = Parse<ClientProto::SC_CMD_GAME_MESSAGE>();
    return envelope ? Decode<T>(envelope->body.privatedata, false) : std::nullopt;
  }

 private:
  template <class T>
  bool IsPrepared() const {
    return prepared && prepared->type == typeid(T);
  }
  template <class T>
  std::optional<T> TakePrepared() const {
    Prepared& taken = *std::exchange(prepared, nullptr);
    LogLeftOut(taken.leftOut);
    if (!taken.error.empty()) {
      LogUndecodable(taken.error);
      return std::nullopt;
    }
    return std::move(std::any_cast<T&>(taken.record));
  }
  template <class T>
  std::optional<T> Decode(std::string_view text, bool isTextChecked) const {
    std::optional<T> record(std::in_place);
    json::Decoding decoding = json::Decode(text, *record, isTextChecked);
    LogLeftOut(decoding.leftOut);
    if (decoding.error.empty()) return record;
    LogUndecodable(decoding.error);
    return std::nullopt;
  }
  void LogUndecodable(const std::string& error) const;
  void LogLeftOut(std::size_t items) const;
};

}  // namespace quill
