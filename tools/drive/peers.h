#pragma once

#include <memory>

#include "platform/websocket.h"

namespace quill {

class PracticeServer;

/// Connects to `server` in this process, whatever the address.
std::unique_ptr<WebSocketFactory> MakePracticePeer(PracticeServer& server);
/// Accepts every connect and answers heartbeats, and nothing else.
std::unique_ptr<WebSocketFactory> MakeScriptPeer();

}  // namespace quill
