#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/device.h"

namespace CLI {
class App;
}

namespace quill {

/// What the command line says about the client.
struct LaunchOptions {
  std::optional<std::string> server;  ///< HOST:PORT
  std::string appId = Device().appId;
  bool device = false;
  std::optional<Vec2> size;
  std::optional<std::filesystem::path> dataDir;
  bool verbose = false;

  Device MakeDevice() const;
  /// The size asked for, or else the design size as the edition holds it.
  Vec2 WindowSize() const;
};

bool IsServerAddress(std::string_view text);

/// Adds the client's options to a program's own and parses them all. Gives an exit status when the program
/// is to end at once, having printed its usage.
[[nodiscard]] std::optional<int> ParseCommandLine(CLI::App& program, int argc, char** argv,
                                                  LaunchOptions& options);

}  // namespace quill
