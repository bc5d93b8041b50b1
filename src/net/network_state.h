#pragma once

#include <map>
#include <string>

#include "net/network_manager.h"

namespace quill {

/// What the source files of `NetworkManager` share; nobody else includes this. It owns the transport's
/// listeners.
struct NetworkState : Object {
  static NetworkState& Get();

  void OnWebSocketConnectResult(const std::string& strResult);
  void OnWebSocketError(const std::string& strErrMsg);
  void OnWebSocketRcvStringMsg(const std::string& strMsg);

  bool bInit = false;
  NetworkSeams seams;

  std::string mStrServerIp;
  int mServerPort = 0;
  enConnectStatus mConnectStatus = enConnectStatus_DisConnected;
  Signal<bool> mConnectEvent;
  Signal<const std::string&> mCloseEvent;

  std::map<int, Signal<const JsonMessage&>> mJsonMessageDelegateMap;
  std::map<std::pair<std::string, int>, Signal<const JsonMessage&>> mJsonMessageDelegateMapGS;

  bool mIsStartReconnect = false;
  int connectTimes = 0;
  double nextConnectTime = -1;
  double lastGetHeartBeatTime = -1;  ///< the receive watch is off until this is above 0
  double lastSendHeartBeatTime = -1;
  bool isNotReciveData = false;
  bool needReconnectBack = false;
  double reconnectBackTimeOut = 0;
};

}  // namespace quill
