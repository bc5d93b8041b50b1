/*
 * Decides, from events and the time passed in with them, when to reconnect, send a heartbeat or
 * give up. Step only records what most events report; a Frame weighs the record and returns at
 * most one action, which the caller carries out and reports back as further events. All times must
 * come from the same clock.
 */
#include "net/connection_state.h"

namespace quill {
namespace {

// Joins one lambda per event type into a single visitor. An event type added to the variant
// without a lambda here does not compile.
template <class... Handlers>
struct Overloaded : Handlers... {
  using Handlers::operator()...;
};

}  // namespace

ConnectionState::Action ConnectionState::Step(double now, const Event& event) {
  using enum Action;
  return std::visit(Overloaded{
                        [&](const Frame& frame) { return OnFrame(now, frame.isAtLogin); },
                        [&](const Opening& opening) {
                          if (opening.isFresh) mReconnect.reset();
                          mStatus = enConnectStatus_Connecting;
                          return None;
                        },
                        [&](const Connected&) {
                          mStatus = enConnectStatus_Connected;
                          mLastReceived = now;
                          mReconnect.reset();
                          return None;
                        },
                        [&](const Disconnected&) {
                          mStatus = enConnectStatus_DisConnected;
                          return None;
                        },
                        [&](const Received&) {
                          mLastReceived = now;
                          return None;
                        },
                        [&](const StartReconnect& start) {
                          mIsReceiveSuspended = false;
                          mStatus = enConnectStatus_DisConnected;
                          // An immediate start counts one attempt as already made, so the schedule
                          // asks for two more instead of three. The first of them falls due
                          // RECONNECT_CD from now.
                          mReconnect = Schedule{.attempts = start.isNow ? 1 : 0,
                                                .nextAttempt = now + NetworkManager::RECONNECT_CD};
                          return None;
                        },
                        [&](const ReconnectLoginSent&) {
                          mLastBeat = now;
                          mAnswerDeadline = now + kAnswerPatience;
                          return None;
                        },
                        [&](const ReconnectLoginAnswered&) {
                          mAnswerDeadline.reset();
                          return None;
                        },
                        [&](const HoldBeatFrom& hold) {
                          mLastBeat = hold.time;
                          return None;
                        },
                        [&](const ToggleReceiving&) {
                          mIsReceiveSuspended = !mIsReceiveSuspended;
                          return None;
                        },
                    },
                    event);
}

ConnectionState::Action ConnectionState::OnFrame(double now, bool isAtLogin) {
  using enum Action;
  if (mAnswerDeadline) {
    mLastBeat = now;  // no heartbeat before the answer
    if (!isAtLogin) {
      if (now <= *mAnswerDeadline) return None;
      // Cleared first, so lateness is reported once. For a login sent at 20 the deadline is 23: a
      // frame at exactly 23 still waits, a later one reports it.
      mAnswerDeadline.reset();
      return AnswerLate;
    }
    mAnswerDeadline.reset();  // the login page has made the answer pointless
  }
  if (mReconnect) {
    if (mStatus == enConnectStatus_Connected || now <= mReconnect->nextAttempt) return None;
    // Moved on even when the attempts are spent, so GiveUp comes back once per RECONNECT_CD, not
    // every frame, until the schedule ends.
    mReconnect->nextAttempt = now + NetworkManager::RECONNECT_CD;
    if (mReconnect->attempts < kAttempts) {
      ++mReconnect->attempts;
      return Attempt;
    }
    return isAtLogin ? None : GiveUp;
  }
  const bool isSilent = mLastReceived > 0 && now > mLastReceived + NetworkManager::CHECK_HEARTBEAT_CD;
  // Recover changes nothing here, so each frame repeats it until an event such as Received or
  // StartReconnect arrives.
  if (isSilent && !isAtLogin) return Recover;
  if (mStatus == enConnectStatus_Connected && now > mLastBeat + NetworkManager::SEND_HEARTBEAT_CD) {
    mLastBeat = now;
    return Beat;
  }
  return None;
}

}  // namespace quill
