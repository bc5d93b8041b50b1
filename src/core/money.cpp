#include "core/money.h"

#include <algorithm>
#include <array>

namespace quill {
namespace {

constexpr std::int64_t kSmallestShortened = 1'000;
/// As many significant digits as a short form ever shows.
constexpr int kMostDigits = 15;

using Wide = __int128;

struct ShortForm {
  std::int64_t divisor;
  char suffix;
};

ShortForm Shorten(std::int64_t value) {
  if (value >= 1'000'000'000) return {1'000'000'000, 'b'};
  if (value >= 1'000'000) return {1'000'000, 'm'};
  return {1'000, 'k'};
}

constexpr std::array<std::int64_t, kMostDigits + 1> kPowersOfTen = [] {
  std::array<std::int64_t, kMostDigits + 1> powers{};
  powers[0] = 1;
  for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
  return powers;
}();

int DigitCount(std::int64_t whole) { return static_cast<int>(std::to_string(whole).size()); }

/// `value / divisor` to `decimals` places, with halves to the even digit, written without trailing zeros.
/// Everything is whole numbers, so that every amount reads as its own digits say.
std::string Quotient(std::int64_t value, std::int64_t divisor, int decimals) {
  decimals = std::clamp(decimals, 0, std::max(0, kMostDigits - DigitCount(value / divisor)));
  const std::int64_t scale = kPowersOfTen[static_cast<std::size_t>(decimals)];
  const Wide scaled = Wide{value} * scale;
  Wide rounded = scaled / divisor;
  const Wide twiceLeft = 2 * (scaled % divisor);
  if (twiceLeft > divisor || (twiceLeft == divisor && rounded % 2 != 0)) ++rounded;

  std::string text = std::to_string(static_cast<std::int64_t>(rounded / scale));
  auto fraction = static_cast<std::int64_t>(rounded % scale);
  if (fraction == 0) return text;
  std::string digits = std::to_string(fraction);
  digits.insert(0, static_cast<std::size_t>(decimals) - digits.size(), '0');
  digits.erase(digits.find_last_not_of('0') + 1);
  return text + "." + digits;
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
  const auto [divisor, suffix] = Shorten(value);
  return Quotient(value, divisor, decimals) + suffix;
}

std::string MoneyConvert::GetKgNoDecimal(std::int64_t value) {
  if (value < kSmallestShortened) return std::to_string(value);
  const auto [divisor, suffix] = Shorten(value);
  return std::to_string(value / divisor) + suffix;
}

std::string MoneyConvert::GetKgMostLength4(std::int64_t value) {
  const std::string text = GetKg(value, 1);
  return text.size() <= 4 ? text : GetKg(value, 0);
}

}  // namespace quill
