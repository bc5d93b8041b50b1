/*
 * Keeps the one connection in the engine's state and drives it by polling. Connect opens a socket
 * and starts a sequence that looks at it once a frame until it is open, has failed or was
 * replaced; from then on RunWebSocket hands its messages to the listeners. Close raises the
 * generation, by which waiting code notices that its socket is gone.
 */
#include "net/web_socket_imp.h"

#include <stdexcept>

#include "core/sequence_runner.h"
#include "engine/engine.h"
#include "platform/websocket.h"

namespace quill {
namespace {

struct Transport {
  std::unique_ptr<WebSocket> mWebSocket;
  /// Changes whenever `mWebSocket` does, so that those who waited or called out can tell.
  unsigned mGeneration = 0;
  /// The connect listeners have been told of success. Until then a failure is theirs to hear.
  bool mIsOpen = false;
  bool mUseByte = false;
  WebSocketImp::Listeners mListeners;
};

Transport& State() { return Engine::Get().State<Transport>(); }

/// Ends an open connection that has recorded an error, and says whether it did.
bool FailOnError() {
  Transport& transport = State();
  // Before mIsOpen is set, errors belong to AwaitConnect. The test also keeps a null mWebSocket
  // from being used.
  const std::string error = transport.mIsOpen ? transport.mWebSocket->Error() : std::string();
  if (error.empty()) return false;
  // Closing comes before the event, so that a listener may call Connect at once and keep its new
  // connection.
  WebSocketImp::Close();
  transport.mListeners.mErrorEvent(error);
  return true;
}

Sequence AwaitConnect(unsigned generation) {
  Transport& transport = State();
  std::string result;
  while (true) {
    co_await NextFrame{};
    // Must come before any use of mWebSocket, which is null or another attempt's after a Close.
    if (transport.mGeneration != generation) {
      result = WebSocketImp::kAbandoned;
      break;
    }
    result = transport.mWebSocket->Error();
    if (!result.empty()) {
      WebSocketImp::Close();
      break;
    }
    transport.mIsOpen = transport.mWebSocket->IsConnected();
    if (transport.mIsOpen) break;
  }
  transport.mListeners.mConnectEvent(result);
}

}  // namespace

WebSocketImp::Listeners& WebSocketImp::Events() { return State().mListeners; }

void WebSocketImp::Connect(const std::string& strUri, bool bUseByte) {
  Close();
  Transport& transport = State();
  transport.mUseByte = bUseByte;
  transport.mWebSocket = GetPlatform().sockets->Connect(strUri);
  SequenceRunner::StartSequence(AwaitConnect(transport.mGeneration));
}

void WebSocketImp::Close() {
  Transport& transport = State();
  transport.mWebSocket.reset();
  transport.mIsOpen = false;
  ++transport.mGeneration;
}

void WebSocketImp::SendByte(std::string_view byteData) {
  if (!State().mWebSocket) throw std::runtime_error("there is no connection");
  if (!FailOnError()) State().mWebSocket->Send(byteData);
}

void WebSocketImp::RunWebSocket(const std::function<bool()>& wantsMore) {
  Transport& transport = State();
  if (!transport.mIsOpen || FailOnError()) return;
  const Listeners& listeners = transport.mListeners;
  // A listener may close or reconnect during its call; the generation then differs and the loop
  // ends before it touches the socket again.
  for (const unsigned generation = transport.mGeneration;
       transport.mGeneration == generation && wantsMore();) {
    std::optional<std::string> payload = transport.mWebSocket->Receive();
    if (!payload) return;
    (transport.mUseByte ? listeners.mRecvByteEvent : listeners.mRecvStringEvent)(*payload);
  }
}

unsigned WebSocketImp::Generation() { return State().mGeneration; }

}  // namespace quill
