/*
 * Runs timed calls in order on a clock that moves only when AdvanceTo is called, and writes times
 * as local text. Timers share the scheduler's map, keyed by due time and then by a serial number,
 * so calls due at one moment run in the order they were started.
 */
#include "server/scheduler.h"

#include <fmt/format.h>
#include <algorithm>

namespace quill::server {
namespace {

constexpr std::chrono::hours kZoneOffset{7};

// The shift is made before the day is cut off: 17:00 UTC already belongs to the next date.
std::chrono::sys_seconds LocalTime(std::int64_t unixTime) {
  return std::chrono::sys_seconds{std::chrono::seconds{unixTime} + kZoneOffset};
}

}  // namespace

std::int64_t Scheduler::UnixTime() const {
  return mStartUnixTime + std::chrono::floor<std::chrono::seconds>(mNow).count();
}

void Scheduler::AdvanceTo(Millis time) {
  while (!mDue.empty() && mDue.begin()->first.first <= time) {
    // Taken out first: the call may restart or destroy its own timer.
    const auto next = mDue.extract(mDue.begin());
    // Timers started inside the call count from this moment and still run in this step if they
    // fall due by `time`. A call that keeps restarting itself with no delay would never let the
    // loop end.
    mNow = next.key().first;
    next.mapped()();
  }
  mNow = std::max(mNow, time);
}

void Timer::Start(Millis delay, std::function<void()> call) {
  Cancel();
  // The serial starts at 1, so the key of a timer never started matches no pending call.
  mKey = {mScheduler.mNow + delay, ++mScheduler.mSerial};
  mScheduler.mDue.emplace(mKey, std::move(call));
}

std::string DateText(std::int64_t unixTime) {
  const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(LocalTime(unixTime))};
  return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                     static_cast<unsigned>(date.day()));
}

std::string DateTimeText(std::int64_t unixTime) {
  const auto local = LocalTime(unixTime);
  const std::chrono::hh_mm_ss time{local - std::chrono::floor<std::chrono::days>(local)};
  return fmt::format("{} {:02}:{:02}:{:02}", DateText(unixTime), time.hours().count(), time.minutes().count(),
                     time.seconds().count());
}

}  // namespace quill::server
