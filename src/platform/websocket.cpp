#include "platform/websocket.h"

#include <algorithm>
#include <boost/asio/buffer.hpp>
#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <charconv>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace quill {
namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using ErrorCode = boost::system::error_code;
using Tcp = asio::ip::tcp;

/// How long a connection that nobody holds may take to send what is left and to say goodbye.
constexpr std::chrono::seconds kClosingTime{1};
/// Read of a message before its frame's header has told its length: as much as a short message takes.
constexpr std::size_t kFirstPiece = 512;
/// The pieces of a message in many frames.
constexpr std::size_t kPiece = 1 << 20;

struct Address {
  std::string authority;
  std::string host;
  std::string port;
};

std::optional<Address> ParseAddress(std::string_view url) {
  constexpr std::string_view kScheme = "ws://";
  if (!url.starts_with(kScheme)) return std::nullopt;
  url.remove_prefix(kScheme.size());
  const std::size_t colon = url.rfind(':');
  if (colon == std::string_view::npos) return std::nullopt;
  std::string_view host = url.substr(0, colon);
  const std::string_view port = url.substr(colon + 1);
  if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
  std::uint16_t number = 0;
  const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), number);
  if (host.empty() || error != std::errc{} || end != port.data() + port.size()) return std::nullopt;
  return Address{std::string(url), std::string(host), std::string(port)};
}

/// What the two threads share.
class Inbox {
 public:
  void SetOpened() {
    const std::scoped_lock lock(mMutex);
    mOpened = true;
  }
  /// Says whether the reader may go on: else it waits for `Take` to make room.
  bool Add(std::string message, std::size_t most) {
    const std::scoped_lock lock(mMutex);
    mBytes += Cost(mMessages.emplace_back(std::move(message)));
    mIsFull = mBytes > most;
    return !mIsFull;
  }
  /// The first reason stays.
  void SetEnded(std::string reason, bool orderly) {
    const std::scoped_lock lock(mMutex);
    if (!mReason.empty()) return;
    mReason = std::move(reason);
    mOrderly = orderly;
  }

  bool IsConnected() const {
    const std::scoped_lock lock(mMutex);
    return mOpened && !HasEnded();
  }
  std::string Error() const {
    const std::scoped_lock lock(mMutex);
    return HasEnded() ? mReason : std::string();
  }
  /// The oldest message, and whether the reader, which waited, may now go on.
  std::pair<std::optional<std::string>, bool> Take(std::size_t most) {
    const std::scoped_lock lock(mMutex);
    if (mMessages.empty()) return {};
    std::string message = std::move(mMessages.front());
    mMessages.pop_front();
    mBytes -= Cost(message);
    const bool resumes = mIsFull && mBytes <= most;
    if (resumes) mIsFull = false;
    return {std::move(message), resumes};
  }

 private:
  static std::size_t Cost(const std::string& message) { return sizeof message + message.size(); }
  bool HasEnded() const { return !mReason.empty() && (!mOrderly || mMessages.empty()); }

  mutable std::mutex mMutex;
  std::deque<std::string> mMessages;
  std::size_t mBytes = 0;
  std::string mReason;
  bool mOpened = false;
  bool mOrderly = false;
  /// The reader waits for room.
  bool mIsFull = false;
};

/// The socket's side. Everything private runs on the thread that calls `Run`.
class Connection {
 public:
  explicit Connection(WebSocketLimits limits) : mLimits(limits) {}

  /// Returns when the connection has ended.
  void Run(const Address& address) {
    FailAfter(mLimits.connectTime);
    mResolver.async_resolve(address.host, address.port, Then([this, &address](const auto& endpoints) {
                              Connect(endpoints, address.authority);
                            }));
    mContext.run();
  }

  Inbox& GetInbox() { return mInbox; }

  /// Called from the other thread. Beyond the bytes that may wait, the socket reads nothing more, so that the
  /// server waits, until they are taken.
  std::optional<std::string> Take() {
    auto [message, resumes] = mInbox.Take(mLimits.queuedBytes);
    if (resumes) asio::post(mContext, [this] { ReadNext(); });
    return message;
  }

  void PostSend(std::string bytes) {
    asio::post(mContext, [this, bytes = std::move(bytes)]() mutable {
      mOutbox.push_back(std::move(bytes));
      if (mOutbox.size() == 1) WriteNext();
    });
  }

  void PostClose() {
    asio::post(mContext, [this] {
      if (!mStream.is_open()) return End("Closed");
      mClosing = true;
      FailAfter(kClosingTime);
      if (mOutbox.empty()) WriteNext();
    });
  }

 private:
  /// A completion handler that ends the connection on an error and otherwise goes on with `next`.
  template <class Next>
  struct Step {
    Connection* connection;
    Next next;

    template <class... Results>
    void operator()(ErrorCode error, Results&&... results) {
      if (error) return connection->End(error.message(), error == websocket::error::closed);
      next(std::forward<Results>(results)...);
    }
  };
  template <class Next>
  Step<Next> Then(Next next) {
    return {this, std::move(next)};
  }

  void Connect(const Tcp::resolver::results_type& endpoints, const std::string& authority) {
    asio::async_connect(mStream.next_layer(), endpoints, Then([this, &authority](const Tcp::endpoint&) {
                          mStream.async_handshake(authority, "/", Then([this] { Opened(); }));
                        }));
  }

  void Opened() {
    mDeadline.cancel();
    ErrorCode ignored;
    mStream.next_layer().set_option(Tcp::no_delay(true), ignored);
    mStream.binary(true);
    mStream.auto_fragment(false);
    mStream.read_message_max(mLimits.messageBytes);
    mInbox.SetOpened();
    ReadNext();
  }

  /// Reads a message into a string of its own, which moves on as it is. A frame's header says how long the
  /// frame is, so that the string grows once, to hold the first frame whole: a message in one frame is held
  /// once, with no room to spare, and never copied as it grows. A message in many frames is read in pieces
  /// and joined at its end.
  void ReadNext() {
    const std::size_t left = mStream.read_size_hint(kFirstPiece);
    if (mFilled + left > mReading.capacity()) {
      if (!mHasGrown) {
        mReading.reserve(mFilled + left);
        mHasGrown = mReading.capacity() > kFirstPiece;
      } else {
        mReading.resize(std::exchange(mFilled, 0));
        mPieces.push_back(std::exchange(mReading, {}));
        mReading.reserve(std::max(left, kPiece));
      }
    }
    mReading.resize(mFilled + left);
    mStream.async_read_some(asio::buffer(mReading.data() + mFilled, left), Then([this](std::size_t read) {
                              mFilled += read;
                              if (!mStream.is_message_done()) return ReadNext();
                              mReading.resize(std::exchange(mFilled, 0));
                              mHasGrown = false;
                              std::string message = mPieces.empty() ? std::exchange(mReading, {}) : Joined();
                              if (mInbox.Add(std::move(message), mLimits.queuedBytes)) ReadNext();
                            }));
  }

  /// The pieces of a message, in one string as long as itself; each piece is let go once it is copied, so
  /// that the message is held about once meanwhile.
  std::string Joined() {
    mPieces.push_back(std::exchange(mReading, {}));
    std::size_t bytes = 0;
    for (const std::string& piece : mPieces) bytes += piece.size();
    std::string message;
    message.reserve(bytes);
    for (std::string& piece : mPieces) {
      message += piece;
      std::string().swap(piece);
    }
    mPieces.clear();
    return message;
  }

  void WriteNext() {
    if (!mOutbox.empty()) {
      mStream.async_write(asio::buffer(mOutbox.front()), Then([this](std::size_t) {
                            mOutbox.pop_front();
                            WriteNext();
                          }));
    } else if (mClosing) {
      mStream.async_close(websocket::close_code::normal, Then([this] { End("Closed"); }));
    }
  }

  void FailAfter(std::chrono::milliseconds time) {
    mDeadline.expires_after(time);
    mDeadline.async_wait([this](ErrorCode cancelled) {
      if (!cancelled) End("The server did not answer in time");
    });
  }

  void End(std::string reason, bool orderly = false) {
    // Only the reader learns of an orderly close; a write that it cut short must not make it a failure.
    mInbox.SetEnded(std::move(reason), orderly || mStream.reason().code != websocket::close_code::none);
    ErrorCode ignored;
    mStream.next_layer().close(ignored);
    mContext.stop();
  }

  const WebSocketLimits mLimits;
  Inbox mInbox;
  asio::io_context mContext;
  /// Keeps the thread while the reading waits for room, with nothing else under way.
  asio::executor_work_guard<asio::io_context::executor_type> mKeepRunning = asio::make_work_guard(mContext);
  Tcp::resolver mResolver{mContext};
  asio::steady_timer mDeadline{mContext};
  websocket::stream<Tcp::socket, false> mStream{mContext};
  /// The message being read: the piece under way, the bytes of it read so far, and the pieces before it.
  std::string mReading;
  std::size_t mFilled = 0;
  bool mHasGrown = false;
  std::vector<std::string> mPieces;
  std::deque<std::string> mOutbox;  ///< the first one is being written
  bool mClosing = false;
};

class BeastSocket final : public WebSocket {
 public:
  BeastSocket(const std::string& url, WebSocketLimits limits)
      : mConnection(std::make_shared<Connection>(limits)) {
    auto address = ParseAddress(url);
    if (!address) {
      mConnection->GetInbox().SetEnded("Not a server address: " + url, false);
      return;
    }
    // Detached, because a name lookup cannot be interrupted and nobody may wait for it.
    std::thread([connection = mConnection, to = std::move(*address)] { connection->Run(to); }).detach();
  }
  ~BeastSocket() override { mConnection->PostClose(); }

  bool IsConnected() const override { return mConnection->GetInbox().IsConnected(); }
  std::string Error() const override { return mConnection->GetInbox().Error(); }
  std::optional<std::string> Receive() override { return mConnection->Take(); }
  void Send(std::string_view bytes) override {
    if (!IsConnected()) throw std::runtime_error("The socket is not connected");
    mConnection->PostSend(std::string(bytes));
  }

 private:
  std::shared_ptr<Connection> mConnection;
};

class BeastFactory final : public WebSocketFactory {
 public:
  explicit BeastFactory(WebSocketLimits limits) : mLimits(limits) {}
  std::unique_ptr<WebSocket> Connect(const std::string& url) override {
    return std::make_unique<BeastSocket>(url, mLimits);
  }

 private:
  WebSocketLimits mLimits;
};

}  // namespace

std::unique_ptr<WebSocketFactory> MakeWebSocketFactory(WebSocketLimits limits) {
  return std::make_unique<BeastFactory>(limits);
}

}  // namespace quill
