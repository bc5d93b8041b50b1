#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quill {

/// One connection. It connects and receives on a thread of its own; destroying it closes it without delay.
class WebSocket {
 public:
  virtual ~WebSocket() = default;
  virtual bool IsConnected() const = 0;
  /// Why connecting failed or timed out, or why the connection ended; empty until then. An orderly
  /// close by the peer shows only once the messages before it are taken.
  virtual std::string Error() const = 0;
  /// Queues one binary frame. Throws when the socket is not connected.
  virtual void Send(std::string_view bytes) = 0;
  /// The oldest text or binary message not yet taken.
  virtual std::optional<std::string> Receive() = 0;
};

class WebSocketFactory {
 public:
  virtual ~WebSocketFactory() = default;
  /// Starts to connect to "ws://host:port".
  virtual std::unique_ptr<WebSocket> Connect(const std::string& url) = 0;
};

struct WebSocketLimits {
  std::chrono::milliseconds connectTime{5000};
  std::size_t messageBytes = 16 << 20;
  /// Received and not yet taken: beyond them the socket reads no more until they are taken, and the server
  /// waits.
  std::size_t queuedBytes = 1 << 20;
};

std::unique_ptr<WebSocketFactory> MakeWebSocketFactory(WebSocketLimits limits = {});

}  // namespace quill
