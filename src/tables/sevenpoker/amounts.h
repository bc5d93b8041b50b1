#pragma once

// Arithmetic on amounts from the wire, which stops at the ends of 64 bits instead of wrapping.

#include <cstdint>
#include <limits>

#include "net/protocol/poker7_proto.h"

namespace quill {

constexpr std::int64_t AmountLimit(bool negative) {
  return negative ? -std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::max();
}

inline std::int64_t AddAmounts(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  return __builtin_add_overflow(a, b, &sum) ? AmountLimit(a < 0) : sum;
}

inline std::int64_t MultiplyAmounts(std::int64_t a, std::int64_t b) {
  std::int64_t product = 0;
  return __builtin_mul_overflow(a, b, &product) ? AmountLimit((a < 0) != (b < 0)) : product;
}

/// The five kinds of prize together.
inline std::int64_t TotalWin(const Poker7Proto::CmpPlayer& player) {
  std::int64_t total = player.winJetton;
  for (const std::int64_t prize : {player.fullWin, player.jpWin, player.murniWin, player.shadowWin}) {
    total = AddAmounts(total, prize);
  }
  return total;
}

}  // namespace quill
