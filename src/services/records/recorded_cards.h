#pragma once

#include <string>

#include "net/protocol/client_services.h"

namespace quill {

/// The cards of a recorded hand as the player reads them; empty when they cannot be read.
std::string DescribeCards(const ClientProto::transWinLoseInfo& result);

}  // namespace quill
