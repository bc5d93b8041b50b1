#pragma once

#include <cstdint>

namespace quill {

/// The amounts that a raise page offers, and how its slider maps onto them.
struct RaiseRange {
  static constexpr int kSteps = 33;

  /// An amount, with the share of the slider that is lit for it.
  struct Choice {
    std::int64_t amount = 0;
    float fraction = 0;
  };

  std::int64_t least = 0;
  std::int64_t most = 0;
  std::int64_t step = 0;  ///< a touch is cut down to a multiple of it, if it is above 0

  /// Held to the limits, of which the lower wins when they cross.
  Choice Exact(std::int64_t amount) const;
  /// For a touch at that height of the slider, from 0 to 1.
  Choice Touched(float fraction) const;
  static int LitSteps(float fraction);
};

}  // namespace quill
