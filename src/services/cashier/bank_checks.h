#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "net/protocol/client_services.h"

namespace quill {

bool checkStringNotNull(std::string_view text);
/// An amount, with or without grouping; -1 when it is none.
std::int64_t checkIsLong(std::string_view text);
bool checkStringMustNumber(std::string_view text);

/// To the nearest whole second, halves to the even one.
std::int64_t ToNearestSecond(double seconds);
/// The submit guard. `stored` is the local time of the last accepted submit, in seconds since 1970 ("0"
/// when there was none); `localNow` is the present one. Gives nothing while `interval` seconds or fewer
/// have passed since, else the time to store for this submit.
std::optional<std::int64_t> NextSubmitTime(std::string_view stored, double localNow, std::int64_t interval);

// Each of these gives the toast for the first thing that is wrong, or nothing.

std::string ComplaintAboutDeposit(std::string_view amount);
std::string ComplaintAboutWithdrawal(std::string_view amount, std::int64_t balance);
/// Takes the account as it was typed, untrimmed.
std::string ComplaintAboutAccount(const ClientProto::bankInfo& account);

}  // namespace quill
