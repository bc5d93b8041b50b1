#pragma once

#include <cstdint>
#include <string>

namespace quill {

/// Chip amounts as text, the same in every language. The short forms leave what is below 1,000 plain, and
/// choose their suffix before they round: 999,999 is "1000k".
struct MoneyConvert {
  /// "1,234,567"
  static std::string GetThousandsSeparator(std::int64_t value);
  /// "1.23k"; halves go to the even digit.
  static std::string GetKg(std::int64_t value, int decimals = 2);
  /// "1k"; truncated.
  static std::string GetKgNoDecimal(std::int64_t value);
  /// "1.2k", but "12k": without the decimal where it would make five characters.
  static std::string GetKgMostLength4(std::int64_t value);
};

}  // namespace quill
