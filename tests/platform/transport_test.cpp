/*
 * These tests drive the WebSocket, HTTP and ping clients over the loopback interface. A Python
 * script run as a child process plays the server: its argument picks the kind, and a WebSocket
 * message or an HTTP path picks what it does. The clients work in the background, so a test polls
 * with Eventually and reads failures from Error, except that sending on an ended socket throws.
 * Limits are set small where a test has to reach them, and large where it has to show that nothing
 * waits for them.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/http.h"
#include "platform/ping.h"
#include "platform/websocket.h"
#include "support/process.h"

namespace quill {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

struct Peer {
  // The script prints its port as its first line, and the constructor waits for that line before
  // it can form the address. process must therefore stay declared before address.
  explicit Peer(const std::string& kind)
      : process({"/usr/bin/python3", QUILL_TESTS_DIR "/platform/peers.py", kind}),
        address("127.0.0.1:" + process.ReadLine()) {}

  Process process;
  std::string address;
};

// Takes the owner by reference and leaves it empty, so the time measured is that of the destructor
// alone.
template <class Owner>
auto TimeToDestroy(Owner& owner) {
  const auto start = std::chrono::steady_clock::now();
  owner.reset();
  return std::chrono::steady_clock::now() - start;
}

class WebSocketTest : public testing::Test {
 protected:
  void SetUp() override { Connect(); }
  // Also replaces a socket that has ended, which destroys the old one. It returns void because a
  // fatal assertion needs that.
  void Connect() {
    const WebSocketLimits limits{.connectTime = 20s, .messageBytes = 100'000, .queuedBytes = 1'000'000};
    mSocket = MakeWebSocketFactory(limits)->Connect("ws://" + mPeer.address);
    ASSERT_TRUE(Eventually([&] { return mSocket->IsConnected(); })) << mSocket->Error();
  }
  std::string Next() {
    std::optional<std::string> message;
    Eventually([&] { return (message = mSocket->Receive()).has_value(); });
    return message.value_or("(nothing)");
  }

  // Declared before the socket, so that the socket is destroyed first, while its server still
  // runs.
  Peer mPeer{"websocket"};
  std::unique_ptr<WebSocket> mSocket;
};

TEST_F(WebSocketTest, SendsBinaryFramesInOrder) {
  for (int i = 0; i < 200; ++i) mSocket->Send(std::to_string(i));
  // The server's answer names the frame type as well as the text. All 200 are sent before the
  // first is taken, so both directions have to queue in order.
  for (int i = 0; i < 200; ++i) ASSERT_EQ(Next(), "binary " + std::to_string(i));
}

TEST_F(WebSocketTest, ReceivesTextBinaryAndFragmentsAndAnswersPings) {
  mSocket->Send("kinds");
  // The second message holds a zero byte and 0xff, which is not valid UTF-8, so binary data must
  // arrive untouched. The last comes once the server has its pong, for which the test itself does
  // nothing.
  for (const auto& expected : {"ข้อความ"s, "\x00\xff"s, "fragments"s, "pong seen"s})
    EXPECT_EQ(Next(), expected);
  EXPECT_EQ(mSocket->Error(), "");
}

TEST_F(WebSocketTest, AnAbruptCloseAndAnOversizedMessageEachEndIt) {
  for (const char* mischief : {"abort", "huge"}) {
    SCOPED_TRACE(mischief);
    mSocket->Send(mischief);
    ASSERT_TRUE(Eventually([&] { return !mSocket->Error().empty(); }));
    EXPECT_FALSE(mSocket->IsConnected());
    EXPECT_THROW(mSocket->Send("more"), std::runtime_error);
    // An ended socket stays ended, so the next mischief needs a new one.
    Connect();
  }
}

TEST_F(WebSocketTest, AFloodWaitsInTheServerUntilItIsTakenAndAllOfItArrives) {
  // Ten times the bytes that may wait: the socket stops reading, and the server waits.
  mSocket->Send("flood");
  // Gives the flood time to fill the queue before anything is taken. A full queue must hold up the
  // sender and not end the connection.
  std::this_thread::sleep_for(300ms);
  EXPECT_TRUE(mSocket->IsConnected());
  int whole = 0;
  // Counts good messages instead of comparing each with an expectation, so a failure prints a
  // number and not 50,000 letters.
  for (int message = 0; message < 200; ++message) whole += Next() == std::string(50'000, 'x') ? 1 : 0;
  EXPECT_EQ(whole, 200);
  EXPECT_EQ(mSocket->Error(), "");
}

TEST(WebSocketLongMessage, IsHeldOnceWithNoRoomToSpareInOneFrameOrMany) {
  // A string grown as the frames come would hold up to twice the message, and both while it is copied.
  const Peer peer("websocket");
  // Leaves messageBytes at its default, since the fixture's limit of 100,000 would refuse these
  // messages of 3,000,000 bytes.
  const auto socket = MakeWebSocketFactory({.connectTime = 20s})->Connect("ws://" + peer.address);
  ASSERT_TRUE(Eventually([&] { return socket->IsConnected(); })) << socket->Error();
  socket->Send("long");
  for (const char letter : {'x', 'y'}) {
    std::optional<std::string> message;
    ASSERT_TRUE(Eventually([&] { return (message = socket->Receive()).has_value(); })) << socket->Error();
    EXPECT_EQ(*message, std::string(3'000'000, letter));
    EXPECT_EQ(message->capacity(), message->size());
  }
}

TEST_F(WebSocketTest, AnOrderlyCloseKeepsTheLastMessage) {
  mSocket->Send("goodbye");
  // Waits until the server has closed before taking anything. The close is reported as an error
  // only after the last message has been taken, so a caller that stops at an error misses nothing.
  ASSERT_EQ(mPeer.process.ReadLine(), "closed");
  EXPECT_EQ(mSocket->Error(), "");
  EXPECT_EQ(Next(), "last words");
  EXPECT_TRUE(Eventually([&] { return !mSocket->Error().empty(); }));
}

TEST_F(WebSocketTest, DestroyingItSendsWhatIsQueuedAndClosesProperly) {
  mSocket->Send("report");
  mSocket.reset();
  // 1000 is the WebSocket status for a normal closure, so the closing handshake took place and the
  // connection was not just dropped.
  EXPECT_EQ(mPeer.process.ReadLine(), "closed with 1000");
}

TEST(WebSocketConnect, FailsWithAReason) {
  const Peer mute("mute");
  const Peer web("http");
  // The mute server never answers, so its case ends through this short limit. The others fail by a
  // wrong protocol, a refused port, a missing host, a port above 65535, a missing port and a wrong
  // scheme.
  const auto factory = MakeWebSocketFactory({.connectTime = 300ms});
  for (const std::string& url :
       {"ws://" + mute.address, "ws://" + web.address, "ws://127.0.0.1:1"s, "ws://:80"s,
        "ws://127.0.0.1:99999"s, "ws://127.0.0.1"s, "http://127.0.0.1:80"s}) {
    const auto socket = factory->Connect(url);
    EXPECT_TRUE(Eventually([&] { return !socket->Error().empty(); })) << url;
    EXPECT_FALSE(socket->IsConnected()) << url;
  }
}

TEST(WebSocketConnect, IsAbandonedWithoutWaiting) {
  const Peer mute("mute");
  auto socket = MakeWebSocketFactory({.connectTime = 60s})->Connect("ws://" + mute.address);
  // Far below the 60 seconds allowed for connecting, so the destructor must break off the attempt
  // and not sit it out.
  EXPECT_LT(TimeToDestroy(socket), 5s);
}

// The object from MakeHttp is gone after this statement, so the request has to work on without it.
// A request that is not done in time is still returned, after a failed expectation.
std::unique_ptr<HttpRequest> Fetch(const std::string& url) {
  auto request = MakeHttp({.bodyBytes = 1000, .patience = 2s})->Get(url);
  EXPECT_TRUE(Eventually([&] { return request->IsDone(); })) << url;
  return request;
}

TEST(HttpTest, FetchesABodyAlsoAfterARedirect) {
  const Peer web("http");
  for (const char* path : {"/plain", "/moved"}) {
    const auto request = Fetch("http://" + web.address + path);
    EXPECT_EQ(request->Error(), "") << path;
    EXPECT_EQ(request->Body(), "he\0lo"s) << path;
  }
}

TEST(HttpTest, AFailureHasAnErrorAndNoBody) {
  const Peer web("http");
  // The last address lacks its scheme and must fail, although the same page loads when it is given
  // in full.
  std::vector<std::string> urls{"file:///etc/passwd", "", "http://127.0.0.1:1/", web.address + "/plain"};
  for (const char* path :
       {"/to-file", "/loop", "/missing", "/cut", "/large", "/large-unannounced", "/stalls"}) {
    urls.push_back("http://" + web.address + path);
  }
  for (const std::string& url : urls) {
    const auto request = Fetch(url);
    EXPECT_NE(request->Error(), "") << url;
    // Holds also where part of the body had arrived, so a caller cannot take a fragment for the
    // whole.
    EXPECT_EQ(request->Body(), "") << url;
  }
}

TEST(HttpTest, ReportsProgressAndIsCancelledWithoutWaiting) {
  const Peer web("http");
  auto request = MakeHttp({.patience = 60s})->Get("http://" + web.address + "/stalls");
  // 0.5 has an exact binary form, so comparing with == is sound here.
  EXPECT_TRUE(Eventually([&] { return request->Progress() == 0.5f; }));
  EXPECT_FALSE(request->IsDone());
  EXPECT_LT(TimeToDestroy(request), 5s);
}

TEST(PingTest, AnEmptyHostNeverAnswers) {
  const auto ping = MakePinger()->Send("");
  // Passes by running out the full second without an answer.
  EXPECT_FALSE(Eventually([&] { return ping->RoundTrip().has_value(); }, 1s));
}

}  // namespace
}  // namespace quill
