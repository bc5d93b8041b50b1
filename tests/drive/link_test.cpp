/*
 * Tests the simulated connection between client and peer with a clock that moves only when told
 * to. Frames travel only when the link is pumped, so each test sends, pumps and then counts what
 * has arrived.
 */
#include "drive/link.h"

#include <gtest/gtest.h>

#include "drive/peers.h"

namespace quill {
namespace {

constexpr std::string_view kHeartbeat = R"({"cmd":50})";

class LinkTest : public testing::Test {
 protected:
  void Connect() {
    // Replaces any earlier socket; the pump lets the attempt succeed or fail.
    mSocket = mLink.Connect("ws://127.0.0.1:1");
    mLink.Pump();
  }
  int ReceivedAfterPump() {
    mLink.Pump();
    int count = 0;
    while (mSocket->Receive()) ++count;
    return count;
  }

  std::shared_ptr<VirtualClock> mClock = std::make_shared<VirtualClock>();
  Link mLink{MakeScriptPeer(), mClock};
  std::unique_ptr<WebSocket> mSocket;
};

TEST_F(LinkTest, TheScriptPeerAnswersOnlyHeartbeatsAndNeverInTheSamePump) {
  Connect();
  for (const std::string_view frame : {kHeartbeat, {R"({"cmd":1})"}, {"no JSON"}}) mSocket->Send(frame);
  EXPECT_FALSE(mSocket->Receive());
  EXPECT_EQ(ReceivedAfterPump(), 1);
}

TEST_F(LinkTest, AStallHoldsFramesBackAndTimesAConnectOut) {
  Connect();
  mLink.stalled = true;
  mSocket->Send(kHeartbeat);
  // Even a minute's stall neither loses the frame nor ends the open connection.
  mClock->Advance(60);
  EXPECT_EQ(ReceivedAfterPump(), 0);
  mLink.stalled = false;
  EXPECT_EQ(ReceivedAfterPump(), 1);

  mLink.stalled = true;
  Connect();
  // A connect begun during a stall is at first merely pending, without an error; six seconds are
  // enough to time it out.
  EXPECT_FALSE(mSocket->IsConnected());
  EXPECT_EQ(mSocket->Error(), "");
  mClock->Advance(6);
  mLink.Pump();
  EXPECT_NE(mSocket->Error(), "");
}

TEST_F(LinkTest, FiltersLoseAndRepeatFrames) {
  Connect();
  // A filter returns how many copies go on: 2 repeats a frame and 0 loses it.
  mLink.toClient = [](std::string&) { return 2; };
  mSocket->Send(kHeartbeat);
  EXPECT_EQ(ReceivedAfterPump(), 2);
  mLink.toServer = [](std::string&) { return 0; };
  mSocket->Send(kHeartbeat);
  // toClient would still double an answer, but the lost request gets none.
  EXPECT_EQ(ReceivedAfterPump(), 0);
}

TEST_F(LinkTest, RefusingSparesAnOpenConnectionAndCuttingEndsIt) {
  Connect();
  mLink.refusing = true;
  mLink.Pump();
  EXPECT_TRUE(mSocket->IsConnected());
  mLink.Cut();
  EXPECT_NE(mSocket->Error(), "");
  EXPECT_THROW(mSocket->Send(kHeartbeat), std::runtime_error);
  // The link is still refusing, which now hits the new attempt.
  Connect();
  EXPECT_EQ(mSocket->Error(), "Connection refused");
}

}  // namespace
}  // namespace quill
