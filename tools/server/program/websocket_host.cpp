#include "server/program/websocket_host.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <csignal>
#include <deque>
#include <memory>

namespace quill::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using Tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kTick{25};
constexpr std::size_t kLongestMessage = 1024 * 1024;
/// A peer that lets this many frames pile up has stopped reading.
constexpr std::size_t kLongestBacklog = 10'000;

/// One websocket, which carries the frames of one of the server's connections.
class Session : public std::enable_shared_from_this<Session> {
 public:
  Session(Tcp::socket socket, PracticeServer& server, std::function<void()> pump)
      : mStream(std::move(socket)), mServer(server), mConnection(server.Open()), mPump(std::move(pump)) {}

  [[nodiscard]] bool HasEnded() const { return mHasEnded; }

  void Start() {
    mStream.set_option(beast::websocket::stream_base::timeout::suggested(beast::role_type::server));
    mStream.read_message_max(kLongestMessage);
    mStream.async_accept(
        [self = shared_from_this()](beast::error_code error) { error ? self->End() : self->Read(); });
  }

  /// Sends what the server has for this peer.
  void Flush() {
    const bool isWriting = !mBacklog.empty();
    for (std::string& frame : mServer.TakeFrames(mConnection)) mBacklog.push_back(std::move(frame));
    if (mBacklog.size() > kLongestBacklog || (mBacklog.empty() && mServer.IsClosed(mConnection)))
      return End();
    if (!isWriting) Write();
  }

 private:
  void Read() {
    mStream.async_read(mBuffer, [self = shared_from_this()](beast::error_code error, std::size_t) {
      error ? self->End() : self->Received();
    });
  }

  void Received() {
    mServer.Receive(mConnection, beast::buffers_to_string(mBuffer.data()));
    mBuffer.clear();
    mPump();
    Read();
  }

  void Write() {
    if (mBacklog.empty()) return;
    mStream.async_write(asio::buffer(mBacklog.front()),
                        [self = shared_from_this()](beast::error_code error, std::size_t) {
                          if (error) return self->End();
                          self->mBacklog.pop_front();
                          self->Write();
                        });
  }

  void End() {
    mHasEnded = true;
    mServer.Close(mConnection);
    beast::error_code alreadyClosed;
    mStream.next_layer().close(alreadyClosed);
  }

  beast::websocket::stream<Tcp::socket, false> mStream;
  PracticeServer& mServer;
  PracticeServer::ConnectionId mConnection;
  std::function<void()> mPump;
  beast::flat_buffer mBuffer;
  std::deque<std::string> mBacklog;
  bool mHasEnded = false;
};

/// Accepts peers, and moves the server's time along with the real one.
class Host {
 public:
  Host(asio::io_context& context, PracticeServer& server, std::uint16_t port)
      : mServer(server), mAcceptor(context, {asio::ip::address_v4::loopback(), port}), mTicker(context) {
    Accept();
    Tick();
  }

  [[nodiscard]] std::uint16_t Port() const { return mAcceptor.local_endpoint().port(); }

 private:
  void Accept() {
    mAcceptor.async_accept([this](beast::error_code error, Tcp::socket socket) {
      if (!error) {
        socket.set_option(Tcp::no_delay(true), error);
        mSessions.push_back(std::make_shared<Session>(std::move(socket), mServer, [this] { Pump(); }));
        mSessions.back()->Start();
      }
      Accept();
    });
  }

  void Tick() {
    Pump();
    mTicker.expires_after(kTick);
    mTicker.async_wait([this](beast::error_code) { Tick(); });
  }

  void Pump() {
    mServer.AdvanceTo(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - mStart));
    std::erase_if(mSessions, [](const auto& session) { return session->HasEnded(); });
    for (const auto& session : mSessions) session->Flush();
  }

  PracticeServer& mServer;
  Tcp::acceptor mAcceptor;
  asio::steady_timer mTicker;
  Clock::time_point mStart = Clock::now();
  std::vector<std::shared_ptr<Session>> mSessions;
};

}  // namespace

void HostOnWebsocket(PracticeServer& server, std::uint16_t port,
                     const std::function<void(std::uint16_t)>& onListening) {
  asio::io_context context;
  asio::signal_set stopSignals(context, SIGINT, SIGTERM);
  stopSignals.async_wait([&](beast::error_code, int) { context.stop(); });
  Host host(context, server, port);
  onListening(host.Port());
  context.run();
}

}  // namespace quill::server
