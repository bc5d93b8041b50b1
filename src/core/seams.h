#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/sprite.h"

namespace quill {

/// What `Boot` holds and does for the layers below it, which cannot name it.
struct BootSeam {
  static BootSeam& Get() { return Engine::Get().State<BootSeam>(); }

  std::vector<Sprite> headSprites;
  /// Empty until the push service delivers one.
  std::string deviceToken;
  /// Starts the lookup of the game server's address.
  std::function<void()> getIPAndPort;
  std::function<void(const std::string& ip, int port)> connect;
  /// Sends the finished frame of `UGUITools::SendGameMessageReq`.
  std::function<void(const std::string& json)> sendGameMessage;
};

}  // namespace quill
