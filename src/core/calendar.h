#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quill {

/// The service keeps the time of UTC+7, wherever the player is.
inline constexpr int kServiceUtcOffset = 7 * 3600;

struct CalendarTime {
  int year = 1970;
  int month = 1;  ///< from 1
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  /// Replaces yyyy, MM, dd, HH, mm and ss: `Format("dd-MM-yyyy HH:mm")`.
  std::string Format(std::string_view pattern) const;
};

/// Held to the years 1 to 9999, whatever came over the wire.
CalendarTime ToCalendarTime(std::int64_t unixSeconds, int utcOffset = kServiceUtcOffset);

/// The query that keeps caches from answering: "?time=" and the seconds, with a fraction.
std::string CacheBuster(std::int64_t seconds);

}  // namespace quill
