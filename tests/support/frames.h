#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace quill {

/// `json` as a JSON string, for the members that carry a message inside a message.
inline std::string Embedded(std::string_view json) {
  std::string quoted = "\"";
  for (const char c : json) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c == '\n' ? ' ' : c;
  }
  return quoted + '"';
}

/// The frame in which a server sends a table's own message.
inline std::string GameFrame(std::string_view gameId, int subCommand, std::string_view json) {
  return fmt::format(R"({{"cmd":11,"gameid":"{}","subcmd":{},"body":{{"privatedata":{}}}}})", gameId,
                     subCommand, Embedded(json));
}

}  // namespace quill
