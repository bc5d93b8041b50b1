#pragma once

#include <cstdint>
#include <functional>

#include "server/practice_server.h"

namespace quill::server {

/// Serves `server` in real time on a loopback websocket until SIGINT or SIGTERM. Port 0 picks a free one,
/// which `onListening` is told. Throws when the port cannot be had.
void HostOnWebsocket(PracticeServer& server, std::uint16_t port,
                     const std::function<void(std::uint16_t)>& onListening);

}  // namespace quill::server
