/*
 * Reads received texts into messages, on a worker thread or in the caller's, and hands them out
 * through Take. Add queues a text, Read checks it and decodes it when a decoder is set for its
 * key, and the result waits in mRead. One mutex guards the queues, the decoders and the byte
 * counts, and it is released during Read, because DecoderOf locks it again.
 */
#include "net/message_reader.h"

#include <fmt/format.h>

#include "net/protocol/client_envelope.h"

namespace quill {
namespace {

/// Longer than any command, id or flag that the envelope holds.
constexpr std::size_t kLongestKeptText = 64 * 1024;

}  // namespace

std::string ForLog(std::string_view text) {
  constexpr std::size_t kLongest = 16 * 1024;
  std::string line(text.substr(0, kLongest));
  for (char& c : line) {
    // The cast matters where char is signed: bytes of 128 and above, as in UTF-8 letters, would be
    // negative and turn into spaces.
    if (static_cast<unsigned char>(c) < ' ') c = ' ';
  }
  if (text.size() > kLongest) line += fmt::format("... ({} bytes)", text.size());
  return line;
}

namespace {

std::optional<RoomEnterKey> ReplaceableRoomEnter(const JsonObject& message, int cmd) {
  // A missing result differs from true just as false does, so only a successful room entry gets a
  // key.
  if (cmd != ClientProto::CMD_ROOM_ENTER || message.GetBool({"body", "result"}) != true) return std::nullopt;
  return RoomEnterKey{.gameId = message.GetString({"body", "gameid"}),
                      .roomId = message.GetString({"body", "roomid"}),
                      .isReconnect = message.GetBool({"body", "isReconnect"}).value_or(false)};
}

}  // namespace

ReadMessage MessageReader::Read(std::string text, json::FunctionRef<Decoder(const MessageKey&)> decoderOf) {
  ReadMessage message;
  // Noted before the text is moved and perhaps emptied: Take subtracts this number, which has to
  // equal what Add put on the count.
  message.bytes = text.size();
  message.logLine = ForLog(text);
  message.text = std::move(text);
  std::string_view whole = message.text;
  // Checked once: what follows reads the text as it lies.
  message.error = json::Check(whole);
  const std::optional<JsonObject> outer =
      message.error.empty() ? JsonObject::Over(whole, kLongestKeptText, true) : std::nullopt;
  if (!outer) {
    if (message.error.empty()) message.error = "not an object";
    return message;
  }
  message.cmd = outer->GetInt("cmd");
  // Without a command there is no key to find a decoder by, and a heartbeat is returned without
  // looking for one.
  if (!message.cmd || *message.cmd == ClientProto::CMD_HEARTBEAT) return message;
  if (*message.cmd != ClientProto::CMD_GAME_MESSAGE) {
    message.roomEnter = ReplaceableRoomEnter(*outer, *message.cmd);
    if (const Decoder decoder = decoderOf(*message.cmd); decoder.decode) {
      message.prepared = decoder.decode(whole, true);
      // The decoded record now stands in for the text, so a long message is not kept in both
      // forms.
      message.text = {};
    }
    return message;
  }
  message.sub = outer->GetInt("subcmd");
  message.gameId = outer->GetString("gameid");
  if (!message.sub || !message.gameId) return message;
  // The game's record is read where it lies in the text, its escapes undone there, so that a long list is not
  // held twice over while it is read.
  if (const auto record = outer->TakeText(message.text, "body", "privatedata")) {
    // Kept as offset and length, not as a view, since moving the message through the queue may
    // move its characters.
    message.gameRecord = {static_cast<std::size_t>(record->data() - message.text.data()), record->size()};
    const Decoder decoder = decoderOf(std::pair(*message.gameId, *message.sub));
    if (decoder.decode) {
      // False, because the check above saw this record only as a string inside the outer text, not
      // as JSON of its own.
      message.prepared = decoder.decode(*record, false);
      message.text = {};
    }
  }
  return message;
}

MessageReader::~MessageReader() {
  {
    const std::scoped_lock lock(mMutex);
    // Set under the lock, so the worker cannot test its condition, miss the change and then sleep
    // through the notification. Texts still queued are left unread.
    mStopping = true;
  }
  mWork.notify_all();
  if (mThread.joinable()) mThread.join();
}

void MessageReader::SetDecoder(const MessageKey& key, Decoder decoder) {
  const std::scoped_lock lock(mMutex);
  // A decoder without a function removes the entry. Messages already read keep the form they were
  // given.
  if (decoder.decode) {
    mDecoders[key] = decoder;
  } else {
    mDecoders.erase(key);
  }
}

Decoder MessageReader::DecoderOf(const MessageKey& key) const {
  const std::scoped_lock lock(mMutex);
  const auto found = mDecoders.find(key);
  return found == mDecoders.end() ? Decoder{} : found->second;
}

void MessageReader::Add(std::string text, unsigned generation, bool onThread) {
  std::unique_lock lock(mMutex);
  // Counts a text from here until Take removes its message, so texts waiting, being read and
  // already read are all included.
  mWaitingBytes += text.size();
  if (onThread) {
    if (!mThread.joinable()) mThread = std::thread([this] { Run(); });
    mReceived.emplace_back(std::move(text), generation);
    lock.unlock();
    mWork.notify_one();
    return;
  }
  // In order: what the thread still has comes first.
  mIdle.wait(lock, [this] { return mReceived.empty() && mReadingBytes == 0; });
  lock.unlock();
  ReadMessage message = Read(std::move(text), [this](const MessageKey& key) { return DecoderOf(key); });
  message.generation = generation;
  lock.lock();
  mRead.push_back(std::move(message));
}

std::optional<ReadMessage> MessageReader::Take() {
  const std::scoped_lock lock(mMutex);
  if (mRead.empty()) return std::nullopt;
  ReadMessage message = std::move(mRead.front());
  mRead.pop_front();
  // Uses the size noted at arrival, as the text may be empty by now.
  mWaitingBytes -= message.bytes;
  return message;
}

std::size_t MessageReader::WaitingBytes() const {
  const std::scoped_lock lock(mMutex);
  return mWaitingBytes;
}

void MessageReader::Run() {
  std::unique_lock lock(mMutex);
  while (true) {
    mWork.wait(lock, [this] { return mStopping || !mReceived.empty(); });
    if (mStopping) return;
    auto [text, generation] = std::move(mReceived.front());
    mReceived.pop_front();
    const std::size_t bytes = text.size();
    mReadingBytes = bytes;
    lock.unlock();
    ReadMessage message = Read(std::move(text), [this](const MessageKey& key) { return DecoderOf(key); });
    message.generation = generation;
    lock.lock();
    mReadingBytes = 0;
    mRead.push_back(std::move(message));
    // Wakes an Add that waits to read in its own thread, but only after the result is in mRead, so
    // that its message is placed behind this one.
    if (mReceived.empty()) mIdle.notify_all();
  }
}

}  // namespace quill
