#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

namespace quill::graphics {

/// Folds `values` into the hash `seed`.
template <class... Floats>
std::size_t HashFloats(std::uint64_t seed, Floats... values) {
  constexpr std::uint64_t kOddMultiplier = 0x9e3779b97f4a7c15;
  // Adding zero turns -0 into 0, which compares equal to it.
  ((seed = (std::rotl(seed, 23) ^ std::bit_cast<std::uint32_t>(values + 0.0f)) * kOddMultiplier), ...);
  return static_cast<std::size_t>(seed);
}

}  // namespace quill::graphics
