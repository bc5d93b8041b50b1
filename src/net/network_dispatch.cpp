// NetworkManager: sending, and the road of a received message to its handler.

#include "engine/engine.h"
#include "net/network_state.h"
#include "net/web_socket_imp.h"
#include "platform/log.h"

namespace quill {
namespace {

/// A message as the log may show it: on one line, and not without end. The log masks its secrets.
std::string ForLog(std::string_view text) {
  constexpr std::size_t kLongest = 16 * 1024;
  std::string line(text.substr(0, kLongest));
  for (char& c : line) {
    if (static_cast<unsigned char>(c) < ' ') c = ' ';
  }
  if (text.size() > kLongest) line += fmt::format("... ({} bytes)", text.size());
  return line;
}

/// Longer than any command, id or flag that the dispatch reads.
constexpr std::size_t kLongestKeptText = 64 * 1024;

template <class Map>
void Deliver(const Map& handlers, const typename Map::key_type& key, const JsonMessage& message) {
  const auto entry = handlers.find(key);
  if (entry == handlers.end()) return;
  Engine::Get().Guard([&] { entry->second(message); });
}

void Dispatch(const NetworkState& net, const JsonObject& message, std::string strMsg) {
  LogInfo("jsonNode : {}:{}", LogTime(), ForLog(strMsg));
  const std::optional<int> cmd = message.GetInt("cmd");
  if (!cmd) return LogError("Dropped a message without a command");
  if (*cmd == ClientProto::CMD_HEARTBEAT) return;
  const auto command = static_cast<ClientProto::command>(*cmd);
  if (command != ClientProto::CMD_GAME_MESSAGE) {
    return Deliver(net.mJsonMessageDelegateMap, *cmd, JsonMessage{command, strMsg});
  }

  const std::optional<int> sub = message.GetInt("subcmd");
  const std::optional<std::string> gameId = message.GetString("gameid");
  if (!sub || !gameId) return LogError("Dropped a game message without a sub-command or a game");
  // The game's record is read where it lies in the text, its escapes undone there, so that a long list is not
  // held twice over while it is read.
  const std::optional<std::string_view> record = message.TakeText(strMsg, "body", "privatedata");
  Deliver(net.mJsonMessageDelegateMapGS, {*gameId, *sub},
          JsonMessage{command, record ? std::string_view() : strMsg, record});
}

/// What a good room-enter shares with the one that it replaces: the table is rebuilt whole from the later,
/// and the earlier had nothing to say that the later does not.
struct RoomEnterKey {
  std::optional<std::string> gameId;
  std::optional<std::string> roomId;
  bool isReconnect = false;
  bool operator==(const RoomEnterKey&) const = default;
};

/// The key of a good room-enter, which a later one with the same key replaces; none for any other message.
std::optional<RoomEnterKey> ReplaceableRoomEnter(const JsonObject& message) {
  if (message.GetInt("cmd") != ClientProto::CMD_ROOM_ENTER || message.GetBool({"body", "result"}) != true) {
    return std::nullopt;
  }
  return RoomEnterKey{.gameId = message.GetString({"body", "gameid"}),
                      .roomId = message.GetString({"body", "roomid"}),
                      .isReconnect = message.GetBool({"body", "isReconnect"}).value_or(false)};
}

}  // namespace

/// A room-enter taken from the wire, whose handling waits for the next message.
struct NetworkState::HeldRoomEnter {
  RoomEnterKey key;
  JsonObject message;
  std::string text;
};

NetworkState::NetworkState() = default;
NetworkState::~NetworkState() = default;

std::string LogTime() {
  const auto milliseconds = static_cast<std::int64_t>(Time::Real() * 1000);
  return fmt::format("{}:{}", milliseconds / 1000 % 60, milliseconds % 1000);
}

void NetworkState::OnWebSocketRcvStringMsg(std::string& received) {
  if (!connection.IsReceiving()) return;
  std::string strMsg = std::move(received);
  Step(ConnectionState::Received{});
  if (strMsg.empty()) return LogError("OnWebSocketRcvStringMsg rev null msg !!!!");
  // Only its commands, ids and flags are read: a game's record is taken from the text itself.
  std::optional<JsonObject> message = JsonObject::Parse(strMsg, kLongestKeptText);
  if (!message) return LogError("Dropped a message that is no JSON object: {}", ForLog(strMsg));

  // A flood of room-enters rebuilds the table once, from the last of those in a row.
  std::optional<RoomEnterKey> key = ReplaceableRoomEnter(*message);
  if (key && mHeldRoomEnter && mHeldRoomEnter->key == *key) {
    LogInfo("Skipped a room-enter to room {} that a later one replaces", key->roomId.value_or("?"));
    mHeldRoomEnter.reset();
  }
  HandleHeld();
  if (key) {
    mHeldRoomEnter = std::make_unique<HeldRoomEnter>(std::move(*key), std::move(*message), std::move(strMsg));
    return;
  }
  Dispatch(*this, *message, std::move(strMsg));
}

void NetworkState::HandleHeld() {
  if (const std::unique_ptr<HeldRoomEnter> held = std::move(mHeldRoomEnter)) {
    Dispatch(*this, held->message, std::move(held->text));
  }
}

void JsonMessage::LogUndecodable(const std::string& error) const {
  LogError("Dropped a message of command {}: {}", static_cast<int>(iCmd), error);
}

void NetworkManager::Send(std::string_view msg, bool bUseByte) {
  LogInfo("Send : {}", ForLog(msg));
  try {
    bUseByte ? WebSocketImp::SendByte(msg) : WebSocketImp::SendString(msg);
  } catch (const std::exception& error) {
    LogError("Send Fail|{}", error.what());
  }
}

NetworkManager::Slot& NetworkManager::EmptiedSlot(ClientProto::command cmdID) {
  return NetworkState::Get().mJsonMessageDelegateMap[cmdID] = {};
}

NetworkManager::Slot& NetworkManager::EmptiedSlot(const std::string& gameId, int cmdID) {
  return NetworkState::Get().mJsonMessageDelegateMapGS[{gameId, cmdID}] = {};
}

}  // namespace quill
