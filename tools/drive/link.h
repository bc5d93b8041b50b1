#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/websocket.h"

namespace quill {

/// The wire between one client and its peer, which a test can watch and spoil. Frames reach the client only
/// between its steps, so an answer never arrives in the receive pump that caused it.
class Link final : public WebSocketFactory {
 public:
  /// May change the frame, and says how many times it arrives: 0 loses it, 2 repeats it.
  using Filter = std::function<int(std::string& frame)>;

  Link(std::shared_ptr<WebSocketFactory> peer, std::shared_ptr<const Clock> clock);

  Filter toClient;
  Filter toServer;
  /// Connects fail.
  bool refusing = false;
  /// Nothing passes either way, and connects time out. What was held back arrives when this ends.
  bool stalled = false;

  /// What the client has sent, and what it was handed; whoever reads them may empty them.
  std::vector<std::string> sent;
  std::vector<std::string> received;
  /// Without it, `received` stays empty, and a long frame is not held twice.
  bool keepsReceived = true;
  /// How many frames the client has taken, kept or not.
  std::size_t taken = 0;
  /// The peer's frames wait in its socket until the client takes them, as they do without a link, so that
  /// the socket's own bounds hold: for a peer over a real socket. Otherwise they move to the link before each
  /// step of the client.
  bool direct = false;
  /// Every address that the client has tried.
  std::vector<std::string> connects;

  /// These three mean the client's latest connection.
  bool IsConnected() const;
  /// The client gets `frame` in its next step, whatever the peer, the filter and a stall do.
  void Inject(std::string frame);
  /// Frames have arrived that the client has not taken yet.
  bool IsBehind() const;
  void Cut();

  /// Moves the frames along, before each step of the client.
  void Pump();
  std::unique_ptr<WebSocket> Connect(const std::string& url) override;

 private:
  class Socket;

  std::shared_ptr<WebSocketFactory> mPeer;
  std::shared_ptr<const Clock> mClock;
  std::vector<Socket*> mSockets;
};

/// The `cmd` of a frame; 0 when it has none.
int CommandOf(std::string_view frame);

}  // namespace quill
