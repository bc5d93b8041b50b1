#include "app/client.h"

#include <stdexcept>

#include "core/boot_config.h"
#include "core/strings.h"

namespace quill {
namespace {

constexpr int kHighestPort = 65535;

IPData ParseServer(const std::string& server) {
  const std::size_t colon = server.rfind(':');
  const int port = colon == server.npos ? 0 : ParseInt(server.substr(colon + 1)).value_or(0);
  if (colon == 0 || port <= 0 || port > kHighestPort) {
    throw std::invalid_argument("\"" + server + "\" is not HOST:PORT");
  }
  return {server.substr(0, colon), port};
}

}  // namespace

Client::Client(Platform platform, const ClientOptions& options) : mEngine(std::move(platform)) {
  if (options.server) NetworkConfig::Get().serverOverride = ParseServer(*options.server);
  mEngine.LoadScene("Boot");
}

}  // namespace quill
