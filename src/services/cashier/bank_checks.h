#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/protocol/client_services.h"

namespace quill {

bool checkStringNotNull(std::string_view text);
/// An amount, with or without grouping; -1 when it is none.
std::int64_t checkIsLong(std::string_view text);
bool checkStringMustNumber(std::string_view text);

// Each of these gives the toast for the first thing that is wrong, or nothing.

std::string ComplaintAboutDeposit(std::string_view amount);
std::string ComplaintAboutWithdrawal(std::string_view amount, std::int64_t balance);
/// Takes the account as it was typed, untrimmed.
std::string ComplaintAboutAccount(const ClientProto::bankInfo& account);

}  // namespace quill
