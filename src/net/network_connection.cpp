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

// Both kinds of attempt pass through here: `Connect` passes true and `ReConnect` false. The
// transport is asked first, and only then does the state step to `Opening`.
void Open(NetworkState& net, bool isFresh) {
  WebSocketImp::Connect(ServerUrl(net), false);
  net.Step(ConnectionState::Opening{.isFresh = isFresh});
}

/// Elsewhere the reconnect schedule deals with a failure.
void TellLoginPageOfFailure() {
  if (!CStateMachine::IsIn(kStateLogin)) return;
  ShowTips(LocManager::GetInstance().GetText(enLanguage::KEY_LOGINPAGE_CONNECT_ERROR));
}

void HandleConnected(NetworkState& net) {
  LogError("bSuccess:{}", net.connection.LastReceived());
  // Read before the `Connected` step, which may change what `Reconnect()` returns.
  const bool wasReconnecting = net.connection.Reconnect().has_value();
  net.Step(ConnectionState::Connected{});

  const bool isInLobby = CStateMachine::IsIn(kStateHome);
  // Only a reconnect in the lobby or in a game resumes the session. A first connection, or one
  // made at the login page, sends nothing here.
  if (wasReconnecting && (isInLobby || CStateMachine::IsIn(kStateGame))) NetworkManager::SendReconnectLogin();
  if (isInLobby) UGUITools::Pop(UGUITools::S_NETWORKPAGE);
}

}  // namespace

NetworkState& NetworkState::Get() { return Engine::Get().State<NetworkState>(); }

ConnectionState::Action NetworkState::Step(const ConnectionState::Event& event) {
  // Stamps the event with the real-time clock. `UpdateNetwork` steps its `Frame` on `connection`
  // directly instead, so that its log shows the very time that the step used.
  return connection.Step(Time::Real(), event);
}

// An empty result means success. An abandoned attempt changes no state and shows no tip, yet its
// listeners still hear false.
void NetworkState::OnWebSocketConnectResult(const std::string& strResult) {
  if (strResult.empty()) {
    HandleConnected(*this);
  } else if (strResult != WebSocketImp::kAbandoned) {  // else the status is that of what overtook the attempt
    LogInfo("Could not connect: {}", strResult);
    Step(ConnectionState::Disconnected{});
    TellLoginPageOfFailure();
  }
  mConnectEvent(strResult.empty());
}

// The state is `Disconnected` before the close event goes out, so a listener that asks for the
// status sees the state after the failure.
void NetworkState::OnWebSocketError(const std::string& strErrMsg) {
  TellLoginPageOfFailure();
  Step(ConnectionState::Disconnected{});
  mCloseEvent(strErrMsg);
}

void NetworkManager::Init() {
  NetworkState& net = NetworkState::Get();
  // The exchange sets the flag and returns its old value, so a second call leaves before it adds
  // the same listeners again.
  if (std::exchange(net.bInit, true)) return;
  WebSocketImp::Listeners& transport = WebSocketImp::Events();
  transport.mConnectEvent.Add(&net, &NetworkState::OnWebSocketConnectResult);
  transport.mErrorEvent.Add(&net, &NetworkState::OnWebSocketError);
  transport.mRecvStringEvent.Add(&net, &NetworkState::OnWebSocketRcvStringMsg);
}

void NetworkManager::Connect(const std::string& strServerIP, int iPort) {
  NetworkState& net = NetworkState::Get();
  // Once a host is stored, both arguments are ignored, the port too. With none stored and none
  // given, this starts the lookup and returns without opening anything.
  if (net.mStrServerIp.empty()) {
    if (strServerIP.empty()) return GetIPAndPort();
    net.mStrServerIp = strServerIP;
    net.mServerPort = iPort;
  }
  LogError("strUrl:{}", ServerUrl(net));
  Open(net, true);
}

void NetworkManager::ReConnect() {
  NetworkState& net = NetworkState::Get();
  // Without a stored host there is no attempt and no step, so the state stays as it was.
  if (!net.mStrServerIp.empty()) Open(net, false);
}

void NetworkManager::Close() {
  NetworkState::Get().Step(ConnectionState::Disconnected{});
  WebSocketImp::Close();
}

void NetworkManager::GetIPAndPort() { BootSeam::Get().getIPAndPort(); }
NetworkSeams& NetworkManager::Seams() { return NetworkState::Get().seams; }
const std::string& NetworkManager::ServerIp() { return NetworkState::Get().mStrServerIp; }
bool NetworkManager::IsReconnecting() { return NetworkState::Get().connection.Reconnect().has_value(); }
enConnectStatus NetworkManager::GetNetStatus() { return NetworkState::Get().connection.Status(); }
Signal<bool>& NetworkManager::ConnectEvent() { return NetworkState::Get().mConnectEvent; }
Signal<const std::string&>& NetworkManager::CloseEvent() { return NetworkState::Get().mCloseEvent; }

}  // namespace quill
