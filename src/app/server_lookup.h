#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/boot_config.h"

namespace quill {

/// The addresses that tell where the game server is, from the hosts in "config/endpoints.json".
std::vector<std::string> ServerAddressUrls();

/// Reads their answer: JSON with "ip" and "port", in Base64, backwards. None when it is anything else.
std::optional<IPData> DecodeServerAddress(std::string_view body);

}  // namespace quill
