/*
 * Turns the launch options into an engine with its first scene requested.
 */
#include "app/client.h"

#include <stdexcept>

#include "app/options.h"
#include "core/boot_config.h"
#include "core/strings.h"

namespace quill {
namespace {

IPData ParseServer(const std::string& server) {
  if (!IsServerAddress(server)) throw std::invalid_argument("\"" + server + "\" is not HOST:PORT");
  const std::size_t colon = server.rfind(':');
  return {server.substr(0, colon), ParseInt(server.substr(colon + 1)).value()};
}

}  // namespace

Client::Client(Platform platform, const ClientOptions& options) : mEngine(std::move(platform)) {
  // The configuration lives in the engine's state, so `mEngine` must exist first; the override
  // precedes the load so that the boot scene can see it.
  if (options.server) NetworkConfig::Get().serverOverride = ParseServer(*options.server);
  mEngine.LoadScene("Boot");
}

}  // namespace quill
