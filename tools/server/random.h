#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

namespace quill::server {

/// A small seeded generator (SplitMix64) that gives the same numbers with every standard library.
class Random {
 public:
  explicit Random(std::uint64_t seed) : mState(seed) {}

  std::uint64_t Next() {
    std::uint64_t value = mState += 0x9e3779b97f4a7c15;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9;
    value = (value ^ (value >> 27)) * 0x94d049bb133111eb;
    return value ^ (value >> 31);
  }

  /// An independent generator for `key`; this one is left as it is.
  [[nodiscard]] Random Branch(std::int64_t key) const {
    return Random(Random(mState ^ Random(static_cast<std::uint64_t>(key)).Next()).Next());
  }
  [[nodiscard]] Random Branch(std::string_view name) const {
    return name.empty() ? *this : Branch(std::int64_t{name.front()}).Branch(name.substr(1));
  }

  /// Both ends included.
  int Between(int low, int high) {
    return low + static_cast<int>(Next() % static_cast<std::uint64_t>(high - low + 1));
  }
  std::int64_t Between(std::int64_t low, std::int64_t high) {
    return low + static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(high - low + 1));
  }
  bool Percent(int chance) { return Between(1, 100) <= chance; }

  template <class Range>
  auto Pick(const Range& range) {
    return range[Next() % std::size(range)];
  }

  template <class T>
  void Shuffle(std::vector<T>& items) {
    for (std::size_t left = items.size(); left > 1; --left) std::swap(items[left - 1], items[Next() % left]);
  }

 private:
  std::uint64_t mState;
};

}  // namespace quill::server
