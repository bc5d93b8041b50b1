/*
 * Reads the machine's clocks: a steady one for the time since the clock was made, which changes to
 * the system time do not disturb, and the system one for dates.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>

namespace quill {
namespace {

class SystemClock final : public Clock {
 public:
  double RealTime() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - mStart).count();
  }
  std::int64_t UnixTime() const override { return std::time(nullptr); }
  double UnixSeconds() const override {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  }
  int UtcOffset() const override {
    // Worked out anew on each call, so it is the offset in force now, summer time included: two
    // hours ahead gives 7200.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff);
  }

 private:
  std::chrono::steady_clock::time_point mStart = std::chrono::steady_clock::now();
};

}  // namespace

std::unique_ptr<Clock> MakeSystemClock() { return std::make_unique<SystemClock>(); }

}  // namespace quill
