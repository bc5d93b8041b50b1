// NetworkManager: sending, and the road of a received message to its handler.

#include "engine/engine.h"
#include "net/network_state.h"
#include "net/web_socket_imp.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace quill {
namespace {

template <class Map>
void Deliver(const Map& handlers, const typename Map::key_type& key, const JsonMessage& message) {
  const auto entry = handlers.find(key);
  if (entry == handlers.end()) return;
  Engine::Get().Guard([&] { entry->second(message); });
}

void Dispatch(const NetworkState& net, ReadMessage& message) {
  LogInfo("jsonNode : {}:{}", LogTime(), message.logLine);
  if (!message.cmd) return LogError("Dropped a message without a command");
  if (*message.cmd == ClientProto::CMD_HEARTBEAT) return;
  const auto command = static_cast<ClientProto::command>(*message.cmd);
  Prepared* prepared = message.prepared ? &*message.prepared : nullptr;
  if (command != ClientProto::CMD_GAME_MESSAGE) {
    return Deliver(
        net.mJsonMessageDelegateMap, *message.cmd,
        JsonMessage{.iCmd = command, .strMsg = message.text, .prepared = prepared, .isChecked = true});
  }
  if (!message.sub || !message.gameId)
    return LogError("Dropped a game message without a sub-command or a game");
  const std::optional<std::string_view> record = message.GameRecord();
  Deliver(net.mJsonMessageDelegateMapGS, {*message.gameId, *message.sub},
          JsonMessage{.iCmd = command,
                      .strMsg = record ? std::string_view() : std::string_view(message.text),
                      .gameRecord = record,
                      .prepared = prepared,
                      .isChecked = !record});
}

}  // namespace

NetworkState::NetworkState() = default;
NetworkState::~NetworkState() = default;

std::string LogTime() {
  const auto milliseconds = static_cast<std::int64_t>(Time::Real() * 1000);
  return fmt::format("{}:{}", milliseconds / 1000 % 60, milliseconds % 1000);
}

MessageReader& NetworkState::Reader() {
  if (!mReader) mReader = std::make_unique<MessageReader>();
  return *mReader;
}

// The message being read counts too: behind a long one the next waits in the socket, which then reads no
// more, so that of long messages back to back the client holds one and the socket another.
bool NetworkState::WantsMore() { return Reader().WaitingBytes() < MessageReader::kWaitingBytes; }

void NetworkState::OnWebSocketRcvStringMsg(std::string& received) {
  if (!connection.IsReceiving()) return;
  std::string strMsg = std::move(received);
  Step(ConnectionState::Received{});
  if (strMsg.empty()) return LogError("OnWebSocketRcvStringMsg rev null msg !!!!");
  // In virtual time a message is read at once, so that runs repeat; else on the reader's thread.
  Reader().Add(std::move(strMsg), WebSocketImp::Generation(), !GetPlatform().clock->IsVirtual());
}

void NetworkState::HandleRead(double deadline) {
  while (std::optional<ReadMessage> message = Reader().Take()) {
    // What came over a connection that has since closed is lost with it.
    if (message->generation == WebSocketImp::Generation()) Take(std::move(*message));
    if (Time::Real() >= deadline) break;
  }
  HandleHeld();
}

void NetworkState::Take(ReadMessage message) {
  if (!message.error.empty()) {
    return LogError("Dropped a message that is no JSON object: {} ({})", message.logLine, message.error);
  }
  // A flood of room-enters rebuilds the table once, from the last of those in a row.
  if (message.roomEnter && mHeldRoomEnter && mHeldRoomEnter->roomEnter == message.roomEnter) {
    LogInfo("Skipped a room-enter to room {} that a later one replaces",
            message.roomEnter->roomId.value_or("?"));
    mHeldRoomEnter.reset();
  }
  HandleHeld();
  if (message.roomEnter) {
    mHeldRoomEnter = std::move(message);
    return;
  }
  Dispatch(*this, message);
}

void NetworkState::HandleHeld() {
  if (!mHeldRoomEnter) return;
  ReadMessage held = std::move(*mHeldRoomEnter);
  mHeldRoomEnter.reset();
  Dispatch(*this, held);
}

void JsonMessage::LogUndecodable(const std::string& error) const {
  LogError("Dropped a message of command {}: {}", static_cast<int>(iCmd), error);
}

void JsonMessage::LogLeftOut(std::size_t items) const {
  if (items == 0) return;
  LogError(
      "Left out {} items of the lists of a message of command {}: more than its page shows, or than the {} "
      "that one message keeps",
      items, static_cast<int>(iCmd), json::kMostItems);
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
  SetDecoder(cmdID, {});
  return NetworkState::Get().mJsonMessageDelegateMap[cmdID] = {};
}

NetworkManager::Slot& NetworkManager::EmptiedSlot(const std::string& gameId, int cmdID) {
  SetDecoder(std::pair(gameId, cmdID), {});
  return NetworkState::Get().mJsonMessageDelegateMapGS[{gameId, cmdID}] = {};
}

std::size_t NetworkManager::WaitingBytes() {
  NetworkState& net = NetworkState::Get();
  return net.Reader().WaitingBytes() + net.HeldBytes();
}

void NetworkManager::SetDecoder(const MessageKey& key, Decoder decoder) {
  NetworkState::Get().Reader().SetDecoder(key, decoder);
}

}  // namespace quill
