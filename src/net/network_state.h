#pragma once

#include <map>
#include <memory>
#include <string>

#include "net/connection_state.h"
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
  /// Takes the text.
  void OnWebSocketRcvStringMsg(std::string& received);
  /// Hands on the room-enter that the last message taken was, if any. Call it once the frame's messages are
  /// taken.
  void HandleHeld();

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
  struct HeldRoomEnter;
  std::unique_ptr<HeldRoomEnter> mHeldRoomEnter;
};

}  // namespace quill
