#pragma once

#include <any>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <typeindex>
#include <utility>
#include <variant>

#include "net/protocol/json.h"

namespace quill {

/// A message as the log may show it: on one line, and not without end. The log masks its secrets.
std::string ForLog(std::string_view text);

/// Whose record a message is: a command of the lobby protocol, or a game's sub-command.
using MessageKey = std::variant<int, std::pair<std::string, int>>;

/// A record read off the frame, before its handler takes it.
struct Prepared {
  std::type_index type = typeid(void);
  std::any record;
  /// Why it did not decode; empty when it did.
  std::string error;
  /// The items of its lists beyond those kept.
  std::size_t leftOut = 0;
};

/// Turns a text into a record of one type.
struct Decoder {
  std::type_index type = typeid(void);
  Prepared (*decode)(std::string_view text, bool isChecked) = nullptr;

  template <class Record>
  static Decoder Of() {
    return {typeid(Record), [](std::string_view text, bool isChecked) {
              Record record{};
              json::Decoding decoding = json::Decode(text, record, isChecked);
              Prepared prepared{typeid(Record), {}, std::move(decoding.error), decoding.leftOut};
              if (prepared.error.empty()) prepared.record = std::move(record);
              return prepared;
            }};
  }
};

/// What a good room-enter shares with the one that it replaces: the table is rebuilt whole from the later,
/// and the earlier had nothing to say that the later does not.
struct RoomEnterKey {
  std::optional<std::string> gameId;
  std::optional<std::string> roomId;
  bool isReconnect = false;
  bool operator==(const RoomEnterKey&) const = default;
};

/// A received message as the dispatch takes it: checked once, its envelope read, and its record decoded
/// when a handler has said which record it takes.
struct ReadMessage {
  /// Let go once the record is prepared, which is all that its handler takes.
  std::string text;
  /// What the text was when it came.
  std::size_t bytes = 0;
  /// The text as the log shows it, taken before the game's record was unescaped in it.
  std::string logLine;
  /// Empty once the text is known to be one JSON object.
  std::string error;
  std::optional<int> cmd;
  std::optional<int> sub;
  std::optional<std::string> gameId;
  /// Where the game's own record lies in `text`, its escapes undone.
  std::optional<std::pair<std::size_t, std::size_t>> gameRecord;
  /// Set for a good room-enter, which a later one with the same key replaces.
  std::optional<RoomEnterKey> roomEnter;
  std::optional<Prepared> prepared;
  /// The connection that it came over.
  unsigned generation = 0;

  std::optional<std::string_view> GameRecord() const {
    if (!gameRecord) return std::nullopt;
    if (prepared) return std::string_view();
    return std::string_view(text).substr(gameRecord->first, gameRecord->second);
  }
};

/// Reads received messages into `ReadMessage`s, in order. On a thread of its own, so that no frame waits for
/// a long message; or, in virtual time, at once, so that a record is ready by the frame that takes its
/// message.
class MessageReader {
 public:
  /// The bytes that may wait before the transport stops taking more: the socket then stops reading, and the
  /// server waits.
  static constexpr std::size_t kWaitingBytes = 4 << 20;

  MessageReader() = default;
  ~MessageReader();
  MessageReader(const MessageReader&) = delete;
  MessageReader& operator=(const MessageReader&) = delete;

  /// Says which record the messages of `key` decode to; none with an empty decoder.
  void SetDecoder(const MessageKey& key, Decoder decoder);
  /// Reads `text` at once, once those before it are read; or, `onThread`, on the reader's thread.
  void Add(std::string text, unsigned generation, bool onThread);
  [[nodiscard]] std::optional<ReadMessage> Take();
  /// Received, not yet taken, the message being read included.
  std::size_t WaitingBytes() const;

  /// Reads one message, with the decoder that `decoderOf` gives for its key.
  static ReadMessage Read(std::string text, json::FunctionRef<Decoder(const MessageKey&)> decoderOf);

 private:
  void Run();
  Decoder DecoderOf(const MessageKey& key) const;

  mutable std::mutex mMutex;
  std::condition_variable mWork;
  /// Told when the thread has nothing left to read.
  std::condition_variable mIdle;
  std::map<MessageKey, Decoder> mDecoders;
  std::deque<std::pair<std::string, unsigned>> mReceived;
  std::deque<ReadMessage> mRead;
  std::size_t mWaitingBytes = 0;
  std::size_t mReadingBytes = 0;
  bool mStopping = false;
  std::thread mThread;
};

}  // namespace quill
