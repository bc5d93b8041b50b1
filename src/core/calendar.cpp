#include "core/calendar.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "core/strings.h"
#include "engine/engine.h"

namespace quill {
namespace {

// A day inside the years 1 and 9999, so that no offset leaves them.
constexpr std::int64_t kEarliest = -62'135'510'400;
constexpr std::int64_t kLatest = 253'402'214'399;

}  // namespace

std::string CalendarTime::Format(std::string_view pattern) const {
  const std::pair<std::string_view, int> fields[] = {{"yyyy", year}, {"MM", month},  {"dd", day},
                                                     {"HH", hour},   {"mm", minute}, {"ss", second}};
  std::string text(pattern);
  for (const auto& [letters, value] : fields) {
    text = Replace(text, letters, ZeroPad(value, static_cast<int>(letters.size())));
  }
  return text;
}

CalendarTime ToCalendarTime(std::int64_t unixSeconds, int utcOffset) {
  namespace chrono = std::chrono;
  const chrono::sys_seconds moment{chrono::seconds(std::clamp(unixSeconds, kEarliest, kLatest) + utcOffset)};
  const auto midnight = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day date{midnight};
  const auto seconds = static_cast<int>((moment - midnight).count());
  return {.year = static_cast<int>(date.year()),
          .month = static_cast<int>(static_cast<unsigned>(date.month())),
          .day = static_cast<int>(static_cast<unsigned>(date.day())),
          .hour = seconds / 3600,
          .minute = seconds / 60 % 60,
          .second = seconds % 60};
}

std::string CacheBuster(std::int64_t seconds) {
  return fmt::format("?time={:.15g}", static_cast<double>(seconds) + std::fmod(Time::Real(), 1.0));
}

}  // namespace quill
