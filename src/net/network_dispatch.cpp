// NetworkManager: sending, and the road of a received message to its handler.

#include "engine/engine.h"
#include "net/network_state.h"
#include "net/web_socket_imp.h"
#include "platform/log.h"

namespace quill {
namespace {

/// A message as the log may show it: without secrets, on one line, and not without end.
std::string ForLog(std::string_view text) {
  constexpr std::size_t kLongest = 16 * 1024;
  std::string line = MaskSecrets(text.substr(0, kLongest));
  for (char& c : line) {
    if (static_cast<unsigned char>(c) < ' ') c = ' ';
  }
  if (text.size() > kLongest) line += fmt::format("... ({} bytes)", text.size());
  return line;
}

template <class Map>
void Deliver(const Map& handlers, const typename Map::key_type& key, int cmd, const std::string& strMsg) {
  const auto entry = handlers.find(key);
  if (entry == handlers.end()) return;
  Engine::Get().Guard([&] { entry->second(JsonMessage{static_cast<ClientProto::command>(cmd), strMsg}); });
}

void ProcessMessage(const NetworkState& net, const std::string& strMsg) {
  const std::optional<JsonObject> message = JsonObject::Parse(strMsg);
  if (!message) return LogError("Dropped a message that is no JSON object: {}", ForLog(strMsg));
  LogInfo("jsonNode : {}:{}", LogTime(), ForLog(strMsg));

  const std::optional<int> cmd = message->GetInt("cmd");
  if (!cmd) return LogError("Dropped a message without a command");
  if (*cmd == ClientProto::CMD_HEARTBEAT) return;
  if (*cmd != ClientProto::CMD_GAME_MESSAGE) return Deliver(net.mJsonMessageDelegateMap, *cmd, *cmd, strMsg);

  const std::optional<int> sub = message->GetInt("subcmd");
  const std::optional<std::string> gameId = message->GetString("gameid");
  if (!sub || !gameId) return LogError("Dropped a game message without a sub-command or a game");
  Deliver(net.mJsonMessageDelegateMapGS, {*gameId, *sub}, *cmd, strMsg);
}

}  // namespace

std::string LogTime() {
  const auto milliseconds = static_cast<std::int64_t>(Time::Real() * 1000);
  return fmt::format("{}:{}", milliseconds / 1000 % 60, milliseconds % 1000);
}

void NetworkState::OnWebSocketRcvStringMsg(const std::string& strMsg) {
  if (!connection.IsReceiving()) return;
  Step(ConnectionState::Received{});
  if (strMsg.empty()) return LogError("OnWebSocketRcvStringMsg rev null msg !!!!");
  ProcessMessage(*this, strMsg);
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
