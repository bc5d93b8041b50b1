/*
 * Provides peers that live in this process, behind the same socket interface as a real server. One
 * passes frames to and from a PracticeServer; the other answers heartbeats and leaves the rest to
 * the script. Both are opened through LocalPeer, which ignores the address.
 */
#include "drive/peers.h"

#include <deque>

#include "drive/link.h"
#include "net/protocol/client_account.h"
#include "server/practice_server.h"

namespace quill {
namespace {

// Holds one connection of the server from construction to destruction, so the server must outlive
// the socket.
class PracticeSocket final : public WebSocket {
 public:
  explicit PracticeSocket(PracticeServer& server) : mServer(server), mId(server.Open()) {}
  ~PracticeSocket() override { mServer.Close(mId); }

  // Frames already fetched keep a closed connection up, so they can be read before Error reports
  // the close.
  bool IsConnected() const override { return !mFrames.empty() || !mServer.IsClosed(mId); }
  std::string Error() const override { return IsConnected() ? "" : "The server closed the connection"; }
  void Send(std::string_view bytes) override { mServer.Receive(mId, bytes); }
  std::optional<std::string> Receive() override {
    for (std::string& frame : mServer.TakeFrames(mId)) mFrames.push_back(std::move(frame));
    if (mFrames.empty()) return std::nullopt;
    std::string frame = std::move(mFrames.front());
    mFrames.pop_front();
    return frame;
  }

 private:
  PracticeServer& mServer;
  PracticeServer::ConnectionId mId;
  std::deque<std::string> mFrames;
};

class ScriptSocket final : public WebSocket {
 public:
  bool IsConnected() const override { return true; }
  std::string Error() const override { return {}; }
  void Send(std::string_view bytes) override {
    // Other frames are dropped here; the link has recorded them by then.
    if (CommandOf(bytes) == ClientProto::CMD_HEARTBEAT) ++mUnanswered;
  }
  std::optional<std::string> Receive() override {
    if (mUnanswered == 0) return std::nullopt;
    // One answer for each heartbeat: after two of them, two calls give a frame and the third gives
    // nothing.
    --mUnanswered;
    return R"({"cmd":50,"tstamp":0})";
  }

 private:
  int mUnanswered = 0;
};

class LocalPeer final : public WebSocketFactory {
 public:
  using Open = std::function<std::unique_ptr<WebSocket>()>;
  explicit LocalPeer(Open open) : mOpen(std::move(open)) {}
  std::unique_ptr<WebSocket> Connect(const std::string&) override { return mOpen(); }

 private:
  Open mOpen;
};

}  // namespace

std::unique_ptr<WebSocketFactory> MakePracticePeer(PracticeServer& server) {
  // The server is captured by reference, so it must outlive the factory as well.
  return std::make_unique<LocalPeer>([&server] { return std::make_unique<PracticeSocket>(server); });
}

std::unique_ptr<WebSocketFactory> MakeScriptPeer() {
  return std::make_unique<LocalPeer>([] { return std::make_unique<ScriptSocket>(); });
}

}  // namespace quill
