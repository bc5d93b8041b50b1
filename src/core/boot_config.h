#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/protocol/fields.h"

namespace quill {

struct IPData {
  std::string ip;  ///< empty: the address is looked up
  int port = 0;
  QUILL_FIELDS(ip, port)
};

/// Where the game server and the resource bundles are.
struct JosnConfigData {
  std::string version;
  std::string build_mode;
  std::string manifest_url;
  std::string asserts_url;
  std::vector<IPData> ip_data;  ///< only the first is used
  QUILL_FIELDS(version, build_mode, manifest_url, asserts_url, ip_data)
};

/// Where the boot configuration comes from, and the one that was read.
struct NetworkConfig {
  static NetworkConfig& Get();

  static constexpr std::string_view LOCAL_JSON_CONFIG = "alpha";
  /// Fetches the configuration from `JSON_CONFIG`, in place of the built-in one.
  bool UN_LOCAL_NET = false;
  std::string JSON_CONFIG = "http://localhost:8080/RiredEzavoz/alpha.json";
  /// Replaces the configuration's first server.
  std::optional<IPData> serverOverride;
  /// Stored by the logo scene, with one server at least.
  std::optional<JosnConfigData> josnConfigData;
};

}  // namespace quill
