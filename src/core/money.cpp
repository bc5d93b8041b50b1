#include "core/money.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace quill {
namespace {

constexpr std::int64_t kSmallestShortened = 1'000;
constexpr int kMostDecimals = 15;

struct ShortForm {
  double quotient;
  char suffix;
};

/// The amount as the nearest float, divided as a float, then widened: the digits shown depend on it.
template <typename Amount>
ShortForm Shorten(Amount value) {
  const auto amount = static_cast<float>(value);
  if (value >= 1'000'000'000) return {static_cast<double>(amount / 1e9f), 'b'};
  if (value >= 1'000'000) return {static_cast<double>(amount / 1e6f), 'm'};
  return {static_cast<double>(amount / 1e3f), 'k'};
}

/// Rounds the scaled quotient to a whole number, halves to the even one (the default rounding mode), and
/// writes it back in the general form: at most 15 significant digits, no trailing zeros.
template <typename Amount>
std::string Rounded(Amount value, int decimals) {
  if (value < kSmallestShortened) return std::to_string(value);
  const auto [quotient, suffix] = Shorten(value);
  const double scale = std::pow(10.0, std::clamp(decimals, 0, kMostDecimals));
  return fmt::format("{:.15g}{}", std::nearbyint(quotient * scale) / scale, suffix);
}

}  // namespace

std::string MoneyConvert::GetThousandsSeparator(std::int64_t value) {
  std::string text = std::to_string(value);
  const int firstDigit = value < 0 ? 1 : 0;
  for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
  return text;
}

std::string MoneyConvert::GetKg(std::int32_t value) { return Rounded(value, 2); }

std::string MoneyConvert::GetKg(std::int64_t value, int decimals) { return Rounded(value, decimals); }

std::string MoneyConvert::GetKgNoDecimal(std::int64_t value) {
  if (value < kSmallestShortened) return std::to_string(value);
  const auto [quotient, suffix] = Shorten(value);
  // Truncated in 64 bits: the quotient of an amount above 2^31 billions does not fit 32.
  return fmt::format("{}{}", static_cast<std::int64_t>(quotient), suffix);
}

std::string MoneyConvert::GetKgMostLength4(std::int64_t value) {
  std::string text = GetKg(value, 1);
  return text.size() < 5 ? text : GetKg(value, 0);
}

}  // namespace quill
