#pragma once

#include "core/boot_config.h"
#include "core/state_machine.h"
#include "support/driver_test.h"

namespace quill {

/// Keeps the client in the logo scene, where nothing else opens pages or plays sounds.
class StageTest : public DriverTest {
 protected:
  Driver& Stage(DriverOptions options = {}) {
    options.peer = Peer::Script;
    Driver& game = Start(std::move(options));
    NetworkConfig::Get().UN_LOCAL_NET = true;
    NetworkConfig::Get().JSON_CONFIG = "http://nowhere.invalid/alpha.json";
    game.Frames(5);
    return game;
  }
  Driver& StageEdition(std::string appId) { return Stage({.client = {.appId = std::move(appId)}}); }
};

}  // namespace quill
