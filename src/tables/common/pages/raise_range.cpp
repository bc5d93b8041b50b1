/*
 * Turns an amount or a slider height into an offered amount and the share to light, measured
 * against `most`, not from `least`.
 */
#include "tables/common/pages/raise_range.h"

#include <algorithm>
#include <cmath>

namespace quill {
namespace {

constexpr auto kStepCount = static_cast<float>(RaiseRange::kSteps);

}  // namespace

RaiseRange::Choice RaiseRange::Exact(std::int64_t amount) const {
  amount = std::max(std::min(amount, most), least);
  if (most <= 0) return {amount, 1};
  return {amount, static_cast<float>(static_cast<double>(amount) / static_cast<double>(most))};
}

RaiseRange::Choice RaiseRange::Touched(float fraction) const {
  if (fraction >= 1 || most <= 0) return {most, 1};
  fraction = std::max(fraction, 0.f);
  const auto raw = static_cast<std::int64_t>(double{fraction} * static_cast<double>(most));
  const std::int64_t cut = step > 0 ? raw - raw % step : raw;
  // The upper limit comes last, so here it wins if the limits cross.
  const std::int64_t amount = std::min(std::max(cut, least), most);
  if (amount == raw) return {amount, fraction};
  // With least 100, most 1000 and step 50, a touch at 0.5625 gives raw 562, cut to 550; 18.15
  // steps round up to 19/33.
  return {amount, std::ceil(static_cast<float>(amount) / static_cast<float>(most) * kStepCount) / kStepCount};
}

int RaiseRange::LitSteps(float fraction) {
  return static_cast<int>(std::clamp(std::ceil(fraction * kStepCount), 1.f, kStepCount));
}

}  // namespace quill
