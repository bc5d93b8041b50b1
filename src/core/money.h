#pragma once

#include <cstdint>
#include <string>

namespace quill {

/// Chip amounts as text, the same in every language. The short forms leave what is below 1,000 plain and
/// choose their suffix from the amount before they round: 999,999 is "1000k". They divide in single
/// precision, so an amount first becomes the nearest float: above 16,777,216 the low digits are gone, and
/// the last digit shown is the float's (12,345 lies just above 12.345 and reads "12.35k").
struct MoneyConvert {
  /// "1,234,567"
  static std::string GetThousandsSeparator(std::int64_t value);
  /// "1.23k": two decimals, halves of the scaled quotient to the even digit.
  static std::string GetKg(std::int32_t value);
  /// "1.2k" with one decimal; `decimals` is 0 to 15.
  static std::string GetKg(std::int64_t value, int decimals);
  /// "1k"; truncated toward zero.
  static std::string GetKgNoDecimal(std::int64_t value);
  /// "1.2k", but "12k": without the decimal where it would make five characters.
  static std::string GetKgMostLength4(std::int64_t value);
};

}  // namespace quill
