/*
 * Keeps the configuration in the current engine's state, not in a static.
 */
#include "core/boot_config.h"

#include "engine/engine.h"

namespace quill {

NetworkConfig& NetworkConfig::Get() { return Engine::Get().State<NetworkConfig>(); }

}  // namespace quill
