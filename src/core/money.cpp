#include "core/money.h"

#include <fmt/format.h>

#include <cmath>

namespace quill {
namespace {

constexpr std::int64_t kSmallestShortened = 1'000;

struct ShortForm {
  double quotient;
  char suffix;
};

/// Divides in single precision, on which the last digit of a short form depends.
ShortForm Shorten(std::int64_t value) {
  const auto amount = static_cast<float>(value);
  if (value >= 1'000'000'000) return {amount / 1e9f, 'b'};
  if (value >= 1'000'000) return {amount / 1e6f, 'm'};
  return {amount / 1e3f, 'k'};
}

}  // namespace

std::string MoneyConvert::GetThousandsSeparator(std::int64_t value) {
  std::string text = std::to_string(value);
  const int firstDigit = value < 0 ? 1 : 0;
  for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
  return text;
}

std::string MoneyConvert::GetKg(std::int64_t value, int decimals) {
  if (value < kSmallestShortened) return std::to_string(value);
  const auto [quotient, suffix] = Shorten(value);
  const double scale = std::pow(10.0, decimals);
  return fmt::format("{:.15g}{}", std::nearbyint(quotient * scale) / scale, suffix);
}

std::string MoneyConvert::GetKgNoDecimal(std::int64_t value) {
  if (value < kSmallestShortened) return std::to_string(value);
  const auto [quotient, suffix] = Shorten(value);
  return fmt::format("{}{}", static_cast<std::int64_t>(quotient), suffix);
}

std::string MoneyConvert::GetKgMostLength4(std::int64_t value) {
  const std::string text = GetKg(value, 1);
  return text.size() <= 4 ? text : GetKg(value, 0);
}

}  // namespace quill
