// NetworkManager: opening and closing the connection.

#include "core/page.h"
#include "core/seams.h"
#include "net/network_state.h"
#include "net/web_socket_imp.h"

namespace quill {
namespace {

std::string ServerUrl(const NetworkState& net) {
  return fmt::format("ws://{}:{}", net.mStrServerIp, net.mServerPort);
}

void Open(NetworkState& net) {
  WebSocketImp::Connect(ServerUrl(net), false);
  net.mConnectStatus = enConnectStatus_Connecting;
}

/// Elsewhere the reconnect schedule deals with a failure.
void TellLoginPageOfFailure() {
  if (!CStateMachine::IsIn(kStateLogin)) return;
  ShowTips(LocManager::GetInstance().GetText(enLanguage::KEY_LOGINPAGE_CONNECT_ERROR));
}

void HandleConnected(NetworkState& net) {
  LogError("bSuccess:{}", net.lastGetHeartBeatTime);
  net.lastGetHeartBeatTime = Time::Real();
  net.nextConnectTime = -1;
  net.connectTimes = 0;
  net.mConnectStatus = enConnectStatus_Connected;

  const bool isInLobby = CStateMachine::IsIn(kStateHome);
  if (net.mIsStartReconnect && (isInLobby || CStateMachine::IsIn(kStateGame)))
    NetworkManager::SendReconnectLogin();
  if (isInLobby) UGUITools::Pop(UGUITools::S_NETWORKPAGE);
  net.mIsStartReconnect = false;
}

}  // namespace

NetworkState& NetworkState::Get() { return Engine::Get().State<NetworkState>(); }

void NetworkState::OnWebSocketConnectResult(const std::string& strResult) {
  if (strResult.empty()) {
    HandleConnected(*this);
  } else if (strResult != WebSocketImp::kAbandoned) {  // else the status is that of what overtook the attempt
    LogInfo("Could not connect: {}", strResult);
    mConnectStatus = enConnectStatus_DisConnected;
    TellLoginPageOfFailure();
  }
  mConnectEvent(strResult.empty());
}

void NetworkState::OnWebSocketError(const std::string& strErrMsg) {
  TellLoginPageOfFailure();
  mConnectStatus = enConnectStatus_DisConnected;
  mCloseEvent(strErrMsg);
}

void NetworkManager::Init() {
  NetworkState& net = NetworkState::Get();
  if (std::exchange(net.bInit, true)) return;
  WebSocketImp::Listeners& transport = WebSocketImp::Events();
  transport.mConnectEvent.Add(&net, &NetworkState::OnWebSocketConnectResult);
  transport.mErrorEvent.Add(&net, &NetworkState::OnWebSocketError);
  transport.mRecvStringEvent.Add(&net, &NetworkState::OnWebSocketRcvStringMsg);
}

void NetworkManager::Connect(const std::string& strServerIP, int iPort) {
  NetworkState& net = NetworkState::Get();
  if (net.mStrServerIp.empty()) {
    if (strServerIP.empty()) return GetIPAndPort();
    net.mStrServerIp = strServerIP;
    net.mServerPort = iPort;
  }
  net.mIsStartReconnect = false;
  LogError("strUrl:{}", ServerUrl(net));
  Open(net);
}

void NetworkManager::ReConnect() {
  NetworkState& net = NetworkState::Get();
  if (!net.mStrServerIp.empty()) Open(net);
}

void NetworkManager::Close() {
  NetworkState::Get().mConnectStatus = enConnectStatus_DisConnected;
  WebSocketImp::Close();
}

void NetworkManager::GetIPAndPort() { BootSeam::Get().getIPAndPort(); }
NetworkSeams& NetworkManager::Seams() { return NetworkState::Get().seams; }
const std::string& NetworkManager::ServerIp() { return NetworkState::Get().mStrServerIp; }
bool NetworkManager::IsReconnecting() { return NetworkState::Get().mIsStartReconnect; }
enConnectStatus NetworkManager::GetNetStatus() { return NetworkState::Get().mConnectStatus; }
Signal<bool>& NetworkManager::ConnectEvent() { return NetworkState::Get().mConnectEvent; }
Signal<const std::string&>& NetworkManager::CloseEvent() { return NetworkState::Get().mCloseEvent; }

}  // namespace quill
