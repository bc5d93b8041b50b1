#include "net/connection_state.h"

#include <gtest/gtest.h>

namespace quill {
namespace {

using Action = ConnectionState::Action;
using Frame = ConnectionState::Frame;

/// What the frames from `from` to `to`, a quarter of a second apart, ask for, with the time of each.
std::vector<std::pair<double, Action>> FramesAsk(ConnectionState& state, double from, double to,
                                                 bool isAtLogin = false) {
  std::vector<std::pair<double, Action>> asked;
  for (double now = from; now <= to; now += 0.25) {
    const Action action = state.Step(now, Frame{isAtLogin});
    if (action != Action::None) asked.emplace_back(now, action);
  }
  return asked;
}

TEST(ConnectionStateTest, AScheduleMakesThreeAttemptsThreeSecondsApartThenGivesUpOutsideTheLogin) {
  using Asked = std::vector<std::pair<double, Action>>;
  for (const bool isAtLogin : {false, true}) {
    ConnectionState state;
    state.Step(10, ConnectionState::StartReconnect{.isNow = true});
    ASSERT_TRUE(state.Reconnect());
    EXPECT_EQ(state.Reconnect()->attempts, 1);
    Asked expected = {{13.25, Action::Attempt}, {16.5, Action::Attempt}};
    // Spent: the login page is the way on, unless it is there already.
    if (!isAtLogin) expected.emplace_back(19.75, Action::GiveUp);
    EXPECT_EQ(FramesAsk(state, 10, 22, isAtLogin), expected) << isAtLogin;
    EXPECT_TRUE(state.Reconnect());
  }
}

TEST(ConnectionStateTest, AConnectEndsTheScheduleAndTheAnswerHoldsTheHeartbeatBack) {
  using Asked = std::vector<std::pair<double, Action>>;
  ConnectionState state;
  state.Step(0, ConnectionState::StartReconnect{.isNow = true});
  state.Step(1, ConnectionState::Connected{});
  EXPECT_FALSE(state.Reconnect());
  EXPECT_EQ(state.Status(), enConnectStatus_Connected);
  // No heartbeat while the answer is awaited, and when none comes in time, back to the login page.
  state.Step(1, ConnectionState::ReconnectLoginSent{});
  EXPECT_EQ(FramesAsk(state, 1, 4.25), (Asked{{4.25, Action::AnswerLate}}));

  state.Step(5, ConnectionState::ReconnectLoginSent{});
  state.Step(6, ConnectionState::ReconnectLoginAnswered{});
  state.Step(6, ConnectionState::Received{});
  // The reconnect-login counts as a heartbeat; five seconds of silence ask for a reconnect.
  EXPECT_EQ(FramesAsk(state, 6, 11), (Asked{{7.75, Action::Beat}, {10.5, Action::Beat}}));
  EXPECT_EQ(state.Step(11.25, Frame{}), Action::Recover);
  state.Step(11.25, ConnectionState::Received{});
  EXPECT_EQ(state.Step(11.5, Frame{}), Action::None);
}

}  // namespace
}  // namespace quill
