/*
 * Puts a socket of its own between the client and the peer's socket. What the client sends is
 * recorded, filtered and queued in the outbox until it can be flushed to the far end; what the
 * peer sends is filtered into the inbox, from which the client receives. Link::Pump opens
 * connections and moves both queues along, except that with `direct` the client's own Receive
 * fetches from the far end.
 */
#include "drive/link.h"

#include <deque>
#include <stdexcept>
#include <utility>

#include "net/protocol/json.h"

namespace quill {

// The client owns the socket, and the link holds a bare pointer to it from constructor to
// destructor, so the link must outlive it. New sockets go to the back, which is how the link knows
// the latest.
class Link::Socket final : public WebSocket {
 public:
  Socket(Link& link, std::string url) : mLink(link), mUrl(std::move(url)), mStart(link.mClock->RealTime()) {
    mLink.mSockets.push_back(this);
  }
  ~Socket() override { std::erase(mLink.mSockets, this); }

  bool IsConnected() const override { return mOpen && mError.empty(); }
  std::string Error() const override { return mError; }

  void Send(std::string_view bytes) override {
    if (!IsConnected()) throw std::runtime_error("The socket is not connected");
    // Recorded before the filter, so a frame that is lost or changed on the way still shows here
    // as the client sent it.
    mLink.sent.emplace_back(bytes);
    Pass(std::string(bytes), mLink.toServer, mOutbox);
    if (!mLink.stalled) Flush();
  }

  std::optional<std::string> Receive() override {
    // Goes on until something is in the inbox, because the filter may lose a frame, and the next
    // one should then arrive in its place. Injected frames are already in the inbox and go first.
    while (mInbox.empty() && mLink.direct && mFarEnd && mError.empty() && !mLink.stalled) {
      std::optional<std::string> frame = mFarEnd->Receive();
      if (!frame) break;
      Pass(std::move(*frame), mLink.toClient, mInbox);
    }
    if (mInbox.empty()) return std::nullopt;
    std::string frame = std::move(mInbox.front());
    mInbox.pop_front();
    ++mLink.taken;
    if (mLink.keepsReceived) mLink.received.push_back(frame);
    return frame;
  }

  void Inject(std::string frame) { mInbox.push_back(std::move(frame)); }
  bool HasWaiting() const { return !mInbox.empty(); }

  void Fail(std::string reason) {
    mError = std::move(reason);
    // The inbox is left alone, so the client can still take frames that had arrived before the
    // failure.
    mFarEnd.reset();
  }

  void Pump() {
    if (!mError.empty()) return;
    // Refuses just those sockets that have no far end yet; open connections carry on.
    if (!mFarEnd && mLink.refusing) return Fail("Connection refused");
    if (mLink.stalled) {
      const std::chrono::duration<double> waited(mLink.mClock->RealTime() - mStart);
      // The time counts from the socket's creation. One that was already open simply waits for the
      // stall to end.
      if (!mOpen && waited > WebSocketLimits().connectTime) Fail("The server did not answer in time");
      return;
    }
    // The peer is first contacted here and not in Connect, so refusing and stalling can still act
    // on a new socket.
    if (!mFarEnd) mFarEnd = mLink.mPeer->Connect(mUrl);
    // Before receiving, so that the client has a step for the last frames of a connection that was closed.
    if (std::string error = mFarEnd->Error(); !error.empty()) return Fail(std::move(error));
    mOpen = mOpen || mFarEnd->IsConnected();
    Flush();
    if (mLink.direct) return;
    while (auto frame = mFarEnd->Receive()) Pass(std::move(*frame), mLink.toClient, mInbox);
  }

 private:
  /// The last copy is the frame itself, so that a long one is not held twice.
  static void Pass(std::string frame, const Filter& filter, std::deque<std::string>& queue) {
    // The filter runs once, on this function's own copy, so repeated frames all carry its change.
    // Without a filter a frame passes once.
    for (int copies = filter ? filter(frame) : 1; copies > 0; --copies) {
      copies > 1 ? queue.push_back(frame) : queue.push_back(std::move(frame));
    }
  }

  void Flush() {
    // A frame leaves the outbox after it was sent, so it stays at the front if Send throws.
    for (; !mOutbox.empty() && mFarEnd->IsConnected(); mOutbox.pop_front()) mFarEnd->Send(mOutbox.front());
  }

  Link& mLink;
  std::string mUrl;
  double mStart;
  std::unique_ptr<WebSocket> mFarEnd;
  std::deque<std::string> mInbox;
  std::deque<std::string> mOutbox;
  std::string mError;
  bool mOpen = false;
};

Link::Link(std::shared_ptr<WebSocketFactory> peer, std::shared_ptr<const Clock> clock)
    : mPeer(std::move(peer)), mClock(std::move(clock)) {}

bool Link::IsConnected() const { return !mSockets.empty() && mSockets.back()->IsConnected(); }

void Link::Inject(std::string frame) {
  if (!IsConnected()) throw std::runtime_error("the client is not connected");
  mSockets.back()->Inject(std::move(frame));
}

bool Link::IsBehind() const { return !mSockets.empty() && mSockets.back()->HasWaiting(); }

void Link::Cut() {
  if (!mSockets.empty()) mSockets.back()->Fail("Connection reset by peer");
}

void Link::Pump() {
  for (Socket* socket : mSockets) socket->Pump();
}

std::unique_ptr<WebSocket> Link::Connect(const std::string& url) {
  connects.push_back(url);
  return std::make_unique<Socket>(*this, url);
}

int CommandOf(std::string_view frame) {
  const auto object = JsonObject::Parse(frame);
  // Text that does not parse gives 0 too.
  return object ? object->GetInt("cmd").value_or(0) : 0;
}

}  // namespace quill
