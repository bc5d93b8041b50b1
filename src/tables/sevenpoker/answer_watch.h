#pragma once

#include <optional>

namespace quill {

/// The answer that a sent tap waits for. While the machine speaks the answer may still be on its way; its
/// silence past a few seconds means that the answer was lost.
class AnswerWatch {
 public:
  /// From `now` on the real-time clock.
  void Await(double now) { mDue = now + kPatience; }
  void Came() { mDue.reset(); }
  [[nodiscard]] bool IsAwaited() const { return mDue.has_value(); }
  /// True once, when the answer awaited counts as lost.
  [[nodiscard]] bool IsLost(double now) {
    if (!mDue || now < *mDue) return false;
    mDue.reset();
    return true;
  }

 private:
  /// How long the machine may stay silent after a tap.
  static constexpr double kPatience = 5;

  std::optional<double> mDue;
};

}  // namespace quill
