#pragma once

#include <chrono>
#include <memory>

#include "platform/clock.h"

namespace quill {

/// The virtual clock, and the real time that the frame under way has taken: the client's budgets for
/// messages and its heartbeat then meet real work, while the rest of the run keeps virtual time.
class BusyClock final : public Clock {
 public:
  void StartFrame() {
    mFrameStart = std::chrono::steady_clock::now();
    mTiming = true;
  }
  /// Until the next `StartFrame`, the clock is the virtual one alone.
  void Stop() { mTiming = false; }

  double RealTime() const override {
    if (!mTiming) return base->RealTime();
    return base->RealTime() +
           std::chrono::duration<double>(std::chrono::steady_clock::now() - mFrameStart).count();
  }
  std::int64_t UnixTime() const override { return base->UnixTime(); }
  double UnixSeconds() const override { return base->UnixSeconds(); }
  int UtcOffset() const override { return base->UtcOffset(); }
  bool IsVirtual() const override { return isVirtual; }

  std::shared_ptr<Clock> base;
  /// Without it, the client reads its messages on a thread of its own, as it does in real time: the frames
  /// must then be paced in real time too.
  bool isVirtual = true;

 private:
  std::chrono::steady_clock::time_point mFrameStart = std::chrono::steady_clock::now();
  bool mTiming = true;
};

}  // namespace quill
