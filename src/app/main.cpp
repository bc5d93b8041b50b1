/*
 * Parses the command line, builds the client on the desktop platform and runs its step-and-draw
 * loop until the engine quits.
 */
#include <CLI/CLI.hpp>

#include "app/client.h"
#include "app/frame_pacer.h"
#include "app/options.h"
#include "platform/log.h"

namespace quill {
namespace {

void Play(const LaunchOptions& options) {
  const std::filesystem::path dataDir = options.dataDir.value_or(DefaultDataDir());
  // Opened ahead of the platform and the client, so that their failures can reach the log.
  OpenLog(dataDir, options.verbose);
  Device device = options.MakeDevice();
  device.language = DetectSystemLanguage();

  Client client(MakeDesktopPlatform(std::move(device), options.WindowSize(), dataDir),
                {.server = options.server});
  Engine& engine = client.GetEngine();
  FramePacer pacer;
  // The first step is given one nominal frame time without waiting; later ones get what the pacer
  // returns.
  for (double elapsed = Engine::kFrameTime; !engine.HasQuit(); elapsed = pacer.WaitForFrame()) {
    engine.Step(elapsed);
    engine.Draw();
  }
}

}  // namespace
}  // namespace quill

int main(int argc, char** argv) {
  CLI::App program("Quill, the client of an online card room.", "quill");
  quill::LaunchOptions options;
  if (const auto status = quill::ParseCommandLine(program, argc, argv, options)) return *status;
  try {
    quill::Play(options);
  } catch (const std::exception& error) {
    quill::LogError("Ended by an error: {}", error.what());
    fmt::print(stderr, "quill: {}\n", error.what());
    return 1;
  }
}
