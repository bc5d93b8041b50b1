#pragma once

#include <chrono>
#include <thread>
#include <utility>

#include "engine/engine.h"

namespace quill {

/// Holds a loop to sixty frames a second.
class FramePacer {
 public:
  /// Sleeps until the next frame is due, and gives the seconds that it covers. A frame that is slightly
  /// late keeps the beat; after a longer delay the beat starts anew, so that frames never come in a burst.
  double WaitForFrame() {
    const auto now = std::chrono::steady_clock::now();
    if (now - mLastFrame > 2 * kPeriod) {
      return std::chrono::duration<double>(now - std::exchange(mLastFrame, now)).count();
    }
    mLastFrame += kPeriod;
    std::this_thread::sleep_until(mLastFrame);
    return Engine::kFrameTime;
  }

 private:
  static constexpr auto kPeriod =
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(Engine::kFrameTime));

  std::chrono::steady_clock::time_point mLastFrame = std::chrono::steady_clock::now();
};

}  // namespace quill
