#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "net/connection_state.h"
#include "net/message_reader.h"
#include "net/network_manager.h"

namespace quill {

/// What the source files of `NetworkManager` share; nobody else includes this. It owns the transport's
/// listeners.
struct NetworkState : Object {
  NetworkState();
  ~NetworkState() override;
  static NetworkState& Get();

  void OnWebSocketConnectResult(const std::string& strResult);
  void OnWebSocketError(const std::string& strErrMsg);
  /// Takes the text, to be read off the frame.
  void OnWebSocketRcvStringMsg(std::string& received);
  /// Hands the messages read so far to their handlers, oldest first, until the real-time clock has passed
  /// `deadline`; then the room-enter that the last of them was, if any.
  void HandleRead(double deadline);
  /// Whether the reader can take more received messages.
  bool WantsMore();
  std::size_t HeldBytes() const { return mHeldRoomEnter ? mHeldRoomEnter->bytes : 0; }
  MessageReader& Reader();

  /// Tells the connection's state what happened, now.
  ConnectionState::Action Step(const ConnectionState::Event& event);

  bool bInit = false;
  NetworkSeams seams;

  std::string mStrServerIp;
  int mServerPort = 0;
  ConnectionState connection;
  Signal<bool> mConnectEvent;
  Signal<const std::string&> mCloseEvent;

  std::map<int, Signal<const JsonMessage&>> mJsonMessageDelegateMap;
  std::map<std::pair<std::string, int>, Signal<const JsonMessage&>> mJsonMessageDelegateMapGS;

 private:
  void Take(ReadMessage message);
  void HandleHeld();

  std::optional<ReadMessage> mHeldRoomEnter;
  std::unique_ptr<MessageReader> mReader;
};

}  // namespace quill
