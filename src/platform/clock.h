#pragma once

#include <cstdint>
#include <memory>

namespace quill {

/// The time outside the game.
class Clock {
 public:
  virtual ~Clock() = default;
  /// Seconds since start-up; runs on while the application is paused.
  virtual double RealTime() const = 0;
  /// Whole seconds since 1970 in UTC.
  virtual std::int64_t UnixTime() const = 0;
  /// Seconds since 1970 in UTC, with their fraction.
  virtual double UnixSeconds() const = 0;
  /// Seconds that the device's local time is ahead of UTC.
  virtual int UtcOffset() const = 0;
  /// It moves only when told to: whatever takes real time must then be done before the clock moves on.
  virtual bool IsVirtual() const { return false; }
};

std::unique_ptr<Clock> MakeSystemClock();

/// Moves only when told to, so that an hour can be played in a second.
class VirtualClock final : public Clock {
 public:
  static constexpr std::int64_t kDefaultStart = 1'767'261'600;  // 2026-01-01 10:00 UTC

  explicit VirtualClock(std::int64_t unixStart = kDefaultStart) : mUnixStart(unixStart) {}
  void Advance(double seconds) { mElapsed += seconds; }
  /// Moves the device to another time zone.
  void SetUtcOffset(int seconds) { mUtcOffset = seconds; }

  double RealTime() const override { return mElapsed; }
  std::int64_t UnixTime() const override { return mUnixStart + static_cast<std::int64_t>(mElapsed); }
  double UnixSeconds() const override { return static_cast<double>(mUnixStart) + mElapsed; }
  int UtcOffset() const override { return mUtcOffset; }
  bool IsVirtual() const override { return true; }

 private:
  std::int64_t mUnixStart;
  double mElapsed = 0;
  int mUtcOffset = 7 * 3600;
};

}  // namespace quill
