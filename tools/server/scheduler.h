#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "server/basics.h"

namespace quill::server {

/// The server's only notion of time: a present moment, and the timers due after it.
class Scheduler {
 public:
  explicit Scheduler(std::int64_t startUnixTime) : mStartUnixTime(startUnixTime) {}

  [[nodiscard]] Millis Now() const { return mNow; }
  [[nodiscard]] std::int64_t UnixTime() const;

  /// Runs each timer at its own moment, so that one long step plays like many short ones.
  void AdvanceTo(Millis time);

 private:
  friend class Timer;
  using Key = std::pair<Millis, std::uint64_t>;

  std::int64_t mStartUnixTime;
  Millis mNow{};
  std::uint64_t mSerial = 0;
  std::map<Key, std::function<void()>> mDue;
};

/// At most one pending call, which ends with the timer.
class Timer {
 public:
  explicit Timer(Scheduler& scheduler) : mScheduler(scheduler) {}
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  ~Timer() { Cancel(); }

  /// Replaces the pending call.
  void Start(Millis delay, std::function<void()> call);
  void Cancel() { mScheduler.mDue.erase(mKey); }
  [[nodiscard]] bool IsPending() const { return mScheduler.mDue.contains(mKey); }

 private:
  Scheduler& mScheduler;
  Scheduler::Key mKey;
};

constexpr std::int64_t kSecondsPerDay = 86'400;

/// "2024-03-05" and "2024-03-05 14:07:09" in the card room's zone, UTC+7, which the client's pages also use.
[[nodiscard]] std::string DateText(std::int64_t unixTime);
[[nodiscard]] std::string DateTimeText(std::int64_t unixTime);

}  // namespace quill::server
