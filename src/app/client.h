#pragma once

#include <optional>
#include <string>

#include "engine/engine.h"

namespace quill {

struct ClientOptions {
  /// "HOST:PORT"; replaces the boot configuration's first server.
  std::optional<std::string> server;
};

/// The whole application on a platform. It starts up as its engine is stepped.
class Client {
 public:
  /// Throws `std::invalid_argument` for a server that is no "HOST:PORT".
  Client(Platform platform, const ClientOptions& options);

  Engine& GetEngine() { return mEngine; }

 private:
  Engine mEngine;
};

}  // namespace quill
