#include <gtest/gtest.h>

#include <limits>

#include "core/calendar.h"
#include "core/money.h"
#include "core/strings.h"

namespace quill {
namespace {

constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();

TEST(Money, ShortFormsDivideInSinglePrecision) {
  // Each line: two decimals, one decimal, none (truncated), and at most four characters. The amount becomes
  // the nearest float and is divided as one, so the last digit shown is the float's: 12,345 lies just above
  // 12.345 and 999,999,999 is exactly 1e9. Halves of the scaled quotient go to the even digit; the suffix is
  // chosen from the amount before rounding.
  const std::pair<std::int64_t, std::string_view> cases[] = {
      {-kLargest - 1, "-9223372036854775808 -9223372036854775808 -9223372036854775808 -9223372036854775808"},
      {-5000, "-5000 -5000 -5000 -5000"},
      {0, "0 0 0 0"},
      {999, "999 999 999 999"},
      {1000, "1k 1k 1k 1k"},
      {1234, "1.23k 1.2k 1k 1.2k"},
      {1250, "1.25k 1.2k 1k 1.2k"},
      {1500, "1.5k 1.5k 1k 1.5k"},
      {9999, "10k 10k 9k 10k"},
      {12345, "12.35k 12.3k 12k 12k"},
      {99950, "99.95k 99.9k 99k 100k"},
      {100500, "100.5k 100.5k 100k 100k"},
      {999999, "1000k 1000k 999k 1000k"},
      {1000000, "1m 1m 1m 1m"},
      {12345678, "12.35m 12.3m 12m 12m"},
      {16777217, "16.78m 16.8m 16m 17m"},
      {25600000, "25.6m 25.6m 25m 26m"},
      {999999999, "1000m 1000m 1000m 1000m"},
      {1000000000, "1b 1b 1b 1b"},
      {1234567890, "1.23b 1.2b 1b 1.2b"},
      {2147483647, "2.15b 2.1b 2b 2.1b"},
      {4999999999, "5b 5b 5b 5b"},
      {5000000000, "5b 5b 5b 5b"},
      // The nearest float to the largest amount is 2^63, whose quotient is the float 9,223,371,776.
      {kLargest, "9223371776b 9223371776b 9223371776b 9223371776b"},
  };
  for (const auto& [value, forms] : cases) {
    EXPECT_EQ(MoneyConvert::GetKg(value, 2) + " " + MoneyConvert::GetKg(value, 1) + " " +
                  MoneyConvert::GetKgNoDecimal(value) + " " + MoneyConvert::GetKgMostLength4(value),
              forms)
        << value;
  }
  // The 32-bit form has two decimals and reads the same as the 64-bit one.
  for (const std::int32_t value : {-5000, 999, 1250, 12345, 99950, 999999999, 2147483647}) {
    EXPECT_EQ(MoneyConvert::GetKg(value), MoneyConvert::GetKg(std::int64_t{value}, 2)) << value;
  }
  EXPECT_EQ(MoneyConvert::GetKg(std::numeric_limits<std::int32_t>::min()), "-2147483648");
  EXPECT_EQ(MoneyConvert::GetThousandsSeparator(5'000'000'000), "5,000,000,000");
}

TEST(Money, FullForm) {
  const std::pair<std::int64_t, std::string_view> cases[] = {{0, "0"},
                                                             {-123, "-123"},
                                                             {-1234, "-1,234"},
                                                             {123456, "123,456"},
                                                             {1234567, "1,234,567"},
                                                             {-kLargest - 1, "-9,223,372,036,854,775,808"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(MoneyConvert::GetThousandsSeparator(value), text);
}

TEST(Strings, NumbersAreParsedWholeOrNotAtAll) {
  EXPECT_EQ(ParseInt(" +12\t"), 12);
  EXPECT_EQ(ParseInt("-2147483648"), std::numeric_limits<int>::min());
  for (const char* bad : {"", " ", "+", "+-1", "1 2", "12x", "1.0", "1,000", "0x10", "2147483648"}) {
    EXPECT_EQ(ParseInt(bad), std::nullopt) << bad;
  }
  EXPECT_EQ(ParseInt64("9223372036854775807"), kLargest);
  EXPECT_EQ(ParseDouble("-1.5"), -1.5);
  EXPECT_EQ(ParseDouble("nan"), std::nullopt);
}

TEST(Strings, CutsFallBetweenCharacters) {
  EXPECT_EQ(Utf8Length("aก😀"), 3u);
  EXPECT_EQ(Utf8Truncate("aก😀b", 3), "aก😀");
  EXPECT_EQ(Utf8Substring("aก😀b", 2), "😀b");
  EXPECT_EQ(Utf8Substring("ab", 5, 1), "");
  EXPECT_EQ(Replace("aXa", "a", "aa"), "aaXaa");
  EXPECT_EQ(Split(",a,", ','), (std::vector<std::string>{"", "a", ""}));
}

TEST(Calendar, ShowsTheServicesTimeForAnyValue) {
  const std::pair<std::int64_t, std::string_view> cases[] = {{0, "01-01-1970 07:00:00"},
                                                             {-25201, "31-12-1969 23:59:59"},
                                                             {1709139605, "29-02-2024 00:00:05"},
                                                             {kLargest, "31-12-9999 06:59:59"}};
  for (const auto& [time, text] : cases) EXPECT_EQ(ToCalendarTime(time).Format("dd-MM-yyyy HH:mm:ss"), text);
}

}  // namespace
}  // namespace quill
