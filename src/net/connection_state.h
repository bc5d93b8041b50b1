#pragma once

#include <optional>
#include <variant>

#include "net/network_manager.h"

namespace quill {

/// Where the connection to the game server stands: one value, changed only by `Step`, which is told each
/// thing that happens and gives back what the network manager must do about it.
class ConnectionState {
 public:
  /// A run of reconnect attempts.
  struct Schedule {
    int attempts = 0;        ///< made so far; the last is `kAttempts`
    double nextAttempt = 0;  ///< the schedule acts after this
  };

  // What happens.

  /// The per-frame step, after the received messages.
  struct Frame {
    bool isAtLogin = false;
  };
  /// A connect is under way; a fresh one, not of the schedule, ends the schedule.
  struct Opening {
    bool isFresh = false;
  };
  struct Connected {};
  /// A connect failed, or the connection ended or was closed.
  struct Disconnected {};
  /// A text message arrived, or the watch is to start again as if one had.
  struct Received {};
  struct StartReconnect {
    bool isNow = false;
  };
  struct ReconnectLoginSent {};
  struct ReconnectLoginAnswered {};
  /// The next heartbeat goes `SEND_HEARTBEAT_CD` after this.
  struct HoldBeatFrom {
    double time = 0;
  };
  struct ToggleReceiving {};
  using Event = std::variant<Frame, Opening, Connected, Disconnected, Received, StartReconnect,
                             ReconnectLoginSent, ReconnectLoginAnswered, HoldBeatFrom, ToggleReceiving>;

  /// What the step asks for.
  enum class Action {
    None,
    Attempt,     ///< connect again
    GiveUp,      ///< the attempts are spent: back to the login page
    Recover,     ///< the watch heard nothing for too long
    Beat,        ///< send a heartbeat
    AnswerLate,  ///< the reconnect-login had no answer in time: back to the login page
  };

  static constexpr int kAttempts = 3;
  static constexpr double kAnswerPatience = 3.0;

  /// Only a `Frame` asks for anything.
  Action Step(double now, const Event& event);

  enConnectStatus Status() const { return mStatus; }
  const std::optional<Schedule>& Reconnect() const { return mReconnect; }
  /// A reconnect-login awaits its answer until this time.
  const std::optional<double>& AnswerDeadline() const { return mAnswerDeadline; }
  /// The last message or successful connect; -1 before the first.
  double LastReceived() const { return mLastReceived; }
  bool IsReceiving() const { return !mIsReceiveSuspended; }

 private:
  Action OnFrame(double now, bool isAtLogin);

  enConnectStatus mStatus = enConnectStatus_DisConnected;
  std::optional<Schedule> mReconnect;
  std::optional<double> mAnswerDeadline;
  double mLastReceived = -1;  ///< the receive watch is off until this is above 0
  double mLastBeat = -1;
  bool mIsReceiveSuspended = false;
};

}  // namespace quill
