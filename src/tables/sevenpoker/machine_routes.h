#pragma once

#include "tables/common/game_routes.h"
#include "tables/sevenpoker/game6_root.h"

namespace quill {

using MachineRoutes = GameRoutes<UIGame6Root, kMachineKinds>;

/// What the machine does with each kind of game message (game6_root_messages.cpp).
const MachineRoutes& MachineMessageRoutes();

}  // namespace quill
