#pragma once

#include <optional>
#include <string>

#include "net/protocol/client_rooms.h"

namespace quill {

/// The line for `LobbyManager::msgQueue`, in the current language; none when the news makes no line.
std::optional<std::string> BuildMarqueeLine(const ClientProto::SC_CMD_MARQUEE_MSG_body& news);

}  // namespace quill
